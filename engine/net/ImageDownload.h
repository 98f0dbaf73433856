#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture download: done with a texture, or with an error and no texture.
class ImageRequest : public AsyncOperation {
 public:
  // Also true once cancelled, directly or by its owner's destruction.
  bool IsDone() const override { return done_ || (http_ && http_->Cancelled()); }
  std::shared_ptr<Texture> GetTexture() const { return texture_; }
  const std::string& Error() const { return error_; }
  long StatusCode() const { return http_ ? http_->StatusCode() : status_; }
  bool Succeeded() const { return done_ && texture_ != nullptr; }
  const std::string& Url() const { return url_; }

  void OnComplete(std::function<void(const ImageRequest&)> fn);
  void Cancel();

  // Downloads url into a texture, reduced into fit; fails for a status that is not 2xx, bytes or
  // dimensions over the settings' limits, or anything that is not a PNG or JPEG picture.
  static std::shared_ptr<ImageRequest> Start(std::string url, const Object* owner = nullptr, ImageFit fit = {});

 private:
  void Complete(const HttpRequest& http);
  std::string url_;
  ImageFit fit_;
  // Dropped once the picture is read, with the bytes it came in.
  std::shared_ptr<HttpRequest> http_;
  long status_ = 0;
  std::shared_ptr<Texture> texture_;
  std::string error_;
  std::vector<std::function<void(const ImageRequest&)>> callbacks_;
  bool done_ = false;
};

}  // namespace engine
