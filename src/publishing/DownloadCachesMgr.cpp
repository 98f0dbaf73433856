/*
 * Serves pictures by address through a folder on disk. LoadImage turns the address into a file
 * name and either decodes the stored file at once or starts Download, which fetches the picture,
 * stores it and hands over a copy reduced to the caller's box. The image folder is cleared when a
 * manager is created, so stored pictures do not outlive the start of the next one. ScreenBox works
 * out the box for a given tile.
 */
#include "src/publishing/DownloadCachesMgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/DataFiles.h"
#include "engine/net/Digest.h"
#include "engine/net/ImageDownload.h"
#include "engine/render/ImageCodec.h"
#include "engine/store/AppFolders.h"
#include "engine/ui/Canvas.h"
#include "src/publishing/StudioLinks.h"

std::string DownloadCachesMgr::AssetCachesDir() { return AppFolders::PersistentData() + "/Download/"; }
std::string DownloadCachesMgr::ImagePathName() { return AssetCachesDir() + "Image/"; }
std::string DownloadCachesMgr::TextPathName() { return AssetCachesDir() + "Config/"; }

std::string DownloadCachesMgr::StrToMD5(const std::string& text) { return Md5Hex(Utf8ToUtf32LE(text)); }

void DownloadCachesMgr::OnCreated() { DeleteAllFile(ImagePathName()); }

bool DownloadCachesMgr::DeleteAllFile(const std::string& fullPath) {
  if (!DataFiles::FolderExists(fullPath)) return false;
  const std::vector<std::string> files = DataFiles::ListFiles(fullPath);
  Log::Info("DeleteAllFile: " + std::to_string(files.size()) + " files");
  for (const std::string& path : files) {
    // The length is tested first because size() - 5 would wrap round for a path shorter than five
    // characters.
    if (path.size() >= 5 && path.compare(path.size() - 5, 5, ".meta") == 0) continue;
    // Each file by its own path, subfolders included.
    Log::Info("DeleteAllFile: " + path);
    DataFiles::Delete(path);
  }
  // True says that the folder existed; the single deletes are not reflected in it.
  return true;
}

ImageFit DownloadCachesMgr::ScreenBox(const Image* picture) {
  ImageFit fit;
  UIRect* rect = picture ? picture->GetObject()->GetRect() : nullptr;
  if (!rect) return fit;
  const Canvas* canvas = Canvas::Of(picture->GetObject());
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  // Rounded up and never below 1, so a collapsed rect still gives a usable box: a width of 33.3 at
  // scale 1.5 is 49.95 and becomes 50 pixels.
  fit.width = std::max(1, static_cast<int>(std::ceil(rect->Width() * scale)));
  fit.height = std::max(1, static_cast<int>(std::ceil(rect->Height() * scale)));
  fit.keepAspect = picture->preserveAspect;
  return fit;
}

// Asking also creates a missing folder. The name is joined on directly, so path must end with a
// slash, as the folder methods above return it.
bool DownloadCachesMgr::CheckFileExists(const std::string& path, const std::string& name) {
  if (!DataFiles::FolderExists(path)) DataFiles::CreateFolders(path);
  return DataFiles::Exists(path + name);
}

bool DownloadCachesMgr::CreateFile(const std::string& path, const std::string& name, std::string_view bytes) {
  if (!DataFiles::FolderExists(path)) DataFiles::CreateFolders(path);
  if (DataFiles::Exists(path + name)) DataFiles::Delete(path + name);
  return DataFiles::WriteAll(path + name, bytes);
}

void DownloadCachesMgr::LoadImage(const std::string& url, std::function<void(std::shared_ptr<Texture>)> callBack,
                                  ImageFit fit) {
  const std::string name = StrToMD5(url);
  // An empty address skips the cache and goes on to Download, which answers it with no texture.
  if (!url.empty() && CheckFileExists(ImagePathName(), name)) {
    std::shared_ptr<Texture> texture;
    if (auto bytes = DataFiles::ReadAll(ImagePathName() + name)) {
      auto t = Texture::Create(0, 0);
      std::string error;
      if (DecodeImage(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), *t, error, {}, fit)) texture = t;
      else Log::Warning("DownloadCachesMgr: stored picture unreadable: " + error);
    }
    if (callBack) callBack(texture);
    return;
  }
  StartRoutine(Download(url, name, std::move(callBack), fit));
}

// The text and the callback are taken by value because the routine is still running after
// LoadImage has returned; references to the caller's arguments would dangle.
Routine DownloadCachesMgr::Download(std::string url, std::string name,
                                    std::function<void(std::shared_ptr<Texture>)> callBack, ImageFit fit) {
  Log::Info("Dunhollow插页:" + url);
  if (url.empty() || !StudioLinks::IsPictureAddress(url)) {
    if (!url.empty()) Log::Warning("DownloadCachesMgr: picture address refused");
    if (callBack) callBack(nullptr);
    co_return;
  }
  // Stored large enough for later requests of bigger tiles too; each caller gets its own size.
  const ImageFit stored{std::max(kStoredSide, fit.width), std::max(kStoredSide, fit.height), true};
  // The request asks for the larger of both boxes: a 300 by 200 tile still fetches within 1024 by
  // 1024, so a later 800 pixel tile can be served from the same file.
  auto request = ImageRequest::Start(url, this, stored);
  co_await request;
  // Only a picture is stored: an error page or a broken download writes nothing.
  if (!request->Succeeded()) {
    if (callBack) callBack(nullptr);
    co_return;
  }
  std::shared_ptr<Texture> picture = request->GetTexture();
  std::vector<uint8_t> png;
  std::string error;
  // A picture that cannot be encoded is only logged; the caller still receives it, and the next
  // request for it downloads again.
  if (EncodePng(*picture, png, error))
    CreateFile(ImagePathName(), name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  else Log::Warning("DownloadCachesMgr: cannot store the picture: " + error);
  // Done after the PNG is made, so the file keeps the larger picture while this caller gets the
  // reduced one. An empty fit passes the stored size on.
  if (!fit.Empty()) {
    auto fitted = Texture::Create(0, 0);
    FitTexture(*picture, fit, *fitted);
    picture = fitted;
  }
  if (callBack) callBack(picture);
}

void DownloadCachesMgr::Register() {
  TypeRegistry::Get()
      .ComponentType<DownloadCachesMgr>("DownloadCachesMgr")
      .Field("finEvent", &DownloadCachesMgr::finEvent)
      .Method("Play", &DownloadCachesMgr::Play)
      .Method("Finish", &DownloadCachesMgr::Finish);
}
