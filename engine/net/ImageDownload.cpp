/*
 * Downloads a PNG or JPEG over HTTP and turns it into a texture. Start sends the request and hooks
 * Complete to its end; Complete stores either a texture or an error, then runs the waiting
 * callbacks. Cancel ends the request early and drops them.
 */
#include "engine/net/ImageDownload.h"

#include "engine/base/Log.h"
#include "engine/net/NetSettings.h"
#include "engine/render/ImageCodec.h"

namespace engine {

std::shared_ptr<ImageRequest> ImageRequest::Start(std::string url, const Object* owner, ImageFit fit) {
  auto req = std::make_shared<ImageRequest>();
  req->url_ = url;
  req->fit_ = fit;
  HttpRequestSpec spec;
  spec.url = std::move(url);
  spec.maxBodyBytes = NetSettings::Get().maxImageBytes;
  req->http_ = Http::Send(std::move(spec), owner);
  // A strong reference would form a cycle: this request holds http_, whose callback would hold
  // this request.
  std::weak_ptr<ImageRequest> weak = req;
  req->http_->OnComplete([weak](const HttpRequest& http) {
    if (auto r = weak.lock()) r->Complete(http);
  });
  return req;
}

void ImageRequest::Complete(const HttpRequest& http) {
  if (done_) return;
  const NetSettings& s = NetSettings::Get();
  const auto* bytes = reinterpret_cast<const uint8_t*>(http.Body().data());
  const size_t size = http.Body().size();
  if (!http.Succeeded()) {
    error_ = http.Error();
  } else if (DetectImageFormat(bytes, size) == ImageFormat::Unknown) {
    error_ = "not a PNG or JPEG picture";
  } else {
    // The decoder reads the size from the header and refuses oversized pictures before decoding.
    ImageLimits limits;
    limits.maxBytes = s.maxImageBytes;
    limits.maxWidth = s.maxImageSide;
    limits.maxHeight = s.maxImageSide;
    limits.maxPixels = static_cast<uint64_t>(s.maxImageSide) * static_cast<uint64_t>(s.maxImageSide);
    // Stays local until decoding succeeds, so texture_ remains null after a failure.
    auto texture = Texture::Create(0, 0);
    if (DecodeImage(bytes, size, *texture, error_, limits, fit_)) texture_ = std::move(texture);
  }
  if (!texture_) Log::Warning("Picture download failed: " + error_ + " (" + url_ + ")");
  // Copied before http_ is dropped, since StatusCode then answers from status_.
  status_ = http.StatusCode();
  http_.reset();
  done_ = true;
  // With done_ set and the list moved out, a callback that calls OnComplete runs its function at
  // once instead of growing the list being walked.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& fn : callbacks) fn(*this);
}

void ImageRequest::OnComplete(std::function<void(const ImageRequest&)> fn) {
  if (!fn || (http_ && http_->Cancelled())) return;
  if (done_) {
    fn(*this);
    return;
  }
  callbacks_.push_back(std::move(fn));
}

void ImageRequest::Cancel() {
  if (done_) return;
  if (http_) http_->Cancel();
  callbacks_.clear();
  error_ = "cancelled";
  done_ = true;
}

}  // namespace engine
