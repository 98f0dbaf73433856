#include "src/dressup/MyValidationCanvas.h"

#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ScreenShotManager.h"

namespace {

// Runs on the capture facility, started before its capture so that it comes first at the end of the
// frame: the window has drawn the frame with its controls, the capture draws it again without them.
// The capture's end puts them back; the next frame does, should that end never come.
Routine LeaveOutAtEndOfFrame(std::shared_ptr<PhotoShot> shot, Ref<SceneObject> panel, Ref<SceneObject> preview) {
  co_await EndOfFrame();
  shot->Hide(panel.Get(), preview.Get());
  co_await NextFrame();
  shot->Restore();
}

}  // namespace

void MyValidationCanvas::OnCreated() {
  if (isInstance && !instance) instance.Reset(this);
}

void MyValidationCanvas::OnFirstFrame() {
  if (Button* b = saveBtn.Get()) b->onClick.AddListener([this] { OnSaveCallback(); }, this);
  if (Button* b = cancelBtn.Get()) b->onClick.AddListener([this] { OnDiscardCallback(); }, this);
}

void MyValidationCanvas::Capture() {
  if (!LimitExec::Instance()->IsUsable("Capture", 1.5f, this)) return;
  if (!m_ScreenshotManager) m_ScreenshotManager.Reset(ScreenCapture::Find());
  ScreenCapture* capture = m_ScreenshotManager.Get();
  if (!capture) {
    Log::Warning("MyValidationCanvas: no screen capture in the scene");
    return;
  }
  if (captureListener_ == 0)
    captureListener_ = capture->onCaptureEnd.AddListener([this] { OnCaptureEndDelegate(); }, this);
  LeaveControlsOut(*capture);
  capture->CaptureAll();
}

void MyValidationCanvas::LeaveControlsOut(ScreenCapture& capture) {
  ScreenShotManager* manager = ScreenShotManager::Instance.Get();
  Ref<SceneObject> panel(manager ? manager->GetObject() : nullptr);
  // A capture asked for earlier in this frame comes first at its end: out of the picture now.
  if (capture.IsCapturing()) {
    shot_->Hide(panel.Get(), GetObject());
    return;
  }
  capture.StartRoutine(LeaveOutAtEndOfFrame(shot_, panel, Ref<SceneObject>(GetObject())), "LeaveControlsOut");
}

void MyValidationCanvas::OnCaptureEndDelegate() {
  shot_->Restore();
  ScreenCapture* capture = m_ScreenshotManager.Get();
  if (capture && captureListener_ != 0) capture->onCaptureEnd.RemoveListener(captureListener_);
  captureListener_ = 0;
  if (RawImage* image = m_Texture.Get(); image && capture) image->SetTexture(capture->FirstActiveTexture());
  GetObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
  if (Canvas* c = m_Canvas.Get()) c->SetEnabled(true);
}

void MyValidationCanvas::HidePreview() {
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
}

void MyValidationCanvas::OnSaveCallback() {
  if (ScreenCapture* capture = m_ScreenshotManager.Get()) capture->ExportAll();
  HidePreview();
}

void MyValidationCanvas::OnDiscardCallback() {
  MyPlaySound::Play("daojuchuxian");
  HidePreview();
}

void MyValidationCanvas::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyValidationCanvas>("MyValidationCanvas")
      .Field("m_ScreenshotManager", &MyValidationCanvas::m_ScreenshotManager)
      .Field("m_Canvas", &MyValidationCanvas::m_Canvas)
      .Field("m_Texture", &MyValidationCanvas::m_Texture)
      .Field("saveBtn", &MyValidationCanvas::saveBtn)
      .Field("cancelBtn", &MyValidationCanvas::cancelBtn)
      .Field("shareBtn", &MyValidationCanvas::shareBtn)
      .Field("m_ImageContainer", &MyValidationCanvas::m_ImageContainer)
      .Field("isInstance", &MyValidationCanvas::isInstance)
      .Method("Capture", &MyValidationCanvas::Capture)
      .Method("OnCaptureEndDelegate", &MyValidationCanvas::OnCaptureEndDelegate)
      .Method("OnSaveCallback", &MyValidationCanvas::OnSaveCallback)
      .Method("OnDiscardCallback", &MyValidationCanvas::OnDiscardCallback);
}
