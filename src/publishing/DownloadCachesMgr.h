#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "src/core/Singleton.h"

// The promotion pictures of the studio's apps: downloaded once per scene and kept as PNG files
// named by the MD5 of their address; emptied whenever a manager is made.
class DownloadCachesMgr : public Singleton<DownloadCachesMgr> {
 public:
  CallbackList<> finEvent;

  static std::string AssetCachesDir();
  static std::string ImagePathName();
  static std::string TextPathName();

  // A stored picture is no larger than this (its shape kept), however big the server's: enough
  // for the largest tile on a large screen, and a few megabytes while it is decoded.
  static constexpr int kStoredSide = 1024;

  // callBack runs once: with the texture (at once from the cache, later from a download), or with
  // none when the address is empty or refused, the download fails or the stored file is unreadable.
  // The texture is reduced into fit, the box of the tile it fills.
  void LoadImage(const std::string& url, std::function<void(std::shared_ptr<Texture>)> callBack, ImageFit fit = {});
  bool CheckFileExists(const std::string& path, const std::string& name);
  bool CreateFile(const std::string& path, const std::string& name, std::string_view bytes);
  bool DeleteAllFile(const std::string& fullPath);
  // The box a picture's image fills on the screen, in pixels, its shape kept where the image keeps
  // it: what a promotion picture is reduced into. Empty without an image.
  static ImageFit ScreenBox(const Image* picture);
  // MD5 of the address as UTF-32 little-endian, 32 lower-case hex digits.
  static std::string StrToMD5(const std::string& text);
  static std::string GetFileName(const std::string& address) { return StrToMD5(address); }
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnCreated() override;
  static void Register();

 private:
  Routine Download(std::string url, std::string name, std::function<void(std::shared_ptr<Texture>)> callBack,
                   ImageFit fit);
};
