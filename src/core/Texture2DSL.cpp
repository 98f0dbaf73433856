/*
 * Copies the pixels behind an image into a texture of the wanted size, encodes that as PNG and
 * writes it to FilePath(); loading reads the same path, decodes it and gives the image a new
 * sprite. Both directions find their image through TargetImage and share the path built from
 * picName, so changing picName between them addresses another file. Failures are logged or end the
 * call quietly, and leave the shown image as it was. Neither saving nor loading raises finEvent;
 * that takes a separate call to Finish.
 */
#include "src/core/Texture2DSL.h"

#include <algorithm>
#include <cstring>

#include "engine/device/DataFiles.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/AppFolders.h"
#include "engine/ui/Image.h"

namespace {

// The painted size of the object's image-change component. That component belongs to the dress-up
// subsystem, which builds on this one, so it is reached by its registered name and fields.
bool ImageChangeSize(const SceneObject* go, int& w, int& h) {
  Component* c = go->GetComponentByName("ImageChange");
  if (!c || !c->GetTypeInfo()) return false;
  // The fields are looked up by name at run time, so renaming either one in that component makes
  // this return false and the save falls back to the texture's size.
  const FieldInfo* fw = c->GetTypeInfo()->FindField("width");
  const FieldInfo* fh = c->GetTypeInfo()->FindField("height");
  if (!fw || !fh) return false;
  WriteContext ctx;
  // A field's value is read by having its registration write it to JSON; there is no typed access
  // to the component here.
  Json jw = fw->write(c, ctx);
  Json jh = fh->write(c, ctx);
  // w and h are assigned only once both values are known to be integers, so a false return leaves
  // the caller's variables untouched.
  if (!jw.is_number_integer() || !jh.is_number_integer()) return false;
  w = jw.get<int>();
  h = jh.get<int>();
  return true;
}

}  // namespace

void Texture2DSL::OnFirstFrame() {
  if (autoLoad) LoadTexture();
}

std::string Texture2DSL::FilePath() const { return AppFolders::PersistentData() + "/" + picName + ".png"; }

engine::Image* Texture2DSL::TargetImage() {
  // An image already set wins; otherwise the lookup result is kept in the field, so later calls
  // reuse it.
  if (!image) image.Reset(GetObject()->GetComponent<engine::Image>());
  return image.Get();
}

void Texture2DSL::SaveTexture() {
  engine::Image* img = TargetImage();
  const std::shared_ptr<Sprite>* sprite = img ? &img->GetSprite() : nullptr;
  // A missing image, a missing sprite and a sprite without a texture all end here, before width
  // and height are touched.
  if (!sprite || !*sprite || !(*sprite)->GetTexture()) {
    Log::Warning("Texture2DSL " + Name() + ": no image texture to save");
    return;
  }
  const Texture& source = *(*sprite)->GetTexture();
  // One zero is enough to replace both values: 512 x 0 does not keep the 512. The size found is
  // stored in the fields, so later saves use it again even if the image then shows a texture of
  // another size.
  if (width == 0 || height == 0) {
    int w = 0, h = 0;
    if (!ImageChangeSize(GetObject(), w, h)) {
      w = source.Width();
      h = source.Height();
    }
    width = w;
    height = h;
  }
  // Catches negative sizes from the fields as well as a zero or negative size just found, before
  // the texture is allocated.
  if (width <= 0 || height <= 0) {
    Log::Error(Cat("Texture2DSL ", Name(), ": cannot save at ", width, " x ", height));
    return;
  }
  // Both lower-left aligned; a source of another size is clipped to what both cover.
  Texture copy(width, height);
  // Example: saving 100 x 50 from an 80 x 60 source copies 80 columns of 50 rows, so the source's
  // top 10 rows are dropped and the 20 columns on the right are not written.
  const int cols = std::min(width, source.Width());
  const int rows = std::min(height, source.Height());
  // Rows are copied one at a time because the two textures can have different widths, and so
  // different row starts.
  for (int y = 0; y < rows; ++y)
    std::memcpy(&copy.MutablePixels()[static_cast<size_t>(y) * static_cast<size_t>(width)],
                &source.Pixels()[static_cast<size_t>(y) * static_cast<size_t>(source.Width())],
                static_cast<size_t>(cols) * sizeof(Color32));
  copy.Apply();

  std::vector<uint8_t> png;
  std::string error;
  // Encoding goes to memory first, so a failure here leaves a file saved earlier as it was.
  if (!EncodePng(copy, png, error)) {
    Log::Error("Texture2DSL " + Name() + ": " + error);
    return;
  }
  const std::string path = FilePath();
  if (!DataFiles::WriteAll(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) return;
  Log::Info(AppFolders::PersistentData() + "/" + picName);
}

void Texture2DSL::LoadTexture() {
  const std::string path = FilePath();
  // No saved file is the normal case before the first save, so it passes without a log line.
  if (!DataFiles::Exists(path)) return;
  engine::Image* img = TargetImage();
  if (!img) {
    Log::Warning("Texture2DSL " + Name() + ": no image to show " + path);
    return;
  }
  std::optional<std::string> bytes = DataFiles::ReadAll(path);
  if (!bytes) return;
  // The 1 x 1 size is only a start: the decoder fills this texture, and the sprite below takes the
  // dimensions it has after decoding, not the width and height fields.
  auto texture = Texture::Create(1, 1);
  std::string error;
  if (!DecodeImage(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), *texture, error)) {
    Log::Error("Texture2DSL: " + path + " does not decode (" + error + "); the image stays as it was");
    return;
  }
  texture->Apply();
  Log::Info("++");
  img->SetSprite(Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->Width()),
                                               static_cast<float>(texture->Height())),
                                Vec2(0, 0)));
}

void Texture2DSL::Finish() { finEvent.Invoke(); }

void Texture2DSL::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<Texture2DSL>("Texture2DSL")
      .Field("picName", &Texture2DSL::picName)
      .Field("width", &Texture2DSL::width)
      .Field("height", &Texture2DSL::height)
      .Field("autoLoad", &Texture2DSL::autoLoad)
      .Field("finEvent", &Texture2DSL::finEvent)
      .Field("image", &Texture2DSL::image)
      .Method("SaveTexture", &Texture2DSL::SaveTexture)
      .Method("Finish", &Texture2DSL::Finish);
}
