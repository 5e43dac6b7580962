#pragma once

#include <string>

#include "engine/draw/Picture.h"
#include "engine/scene/Component.h"

class Sprite;
struct HttpResponse;

using OnLoadImageComplete = Action;

/// Shows a picture from the web on its sprite, and keeps a copy in the cache folder for the next time.
class ImageLoader : public Component {
public:
    /// Does not load yet. The second address, if any, takes the place of the first once that is cached.
    void SetImagePath(const std::string& url, const std::string& highQualityUrl = {});
    void LoadImage();
    void ReLoadImage(const std::string& url, const std::string& highQualityUrl = {});
    /// Loads as soon as no other loader is busy.
    void ShowImage();
    void SetCompleteEvent(OnLoadImageComplete onComplete) { m_hLoadImageComplete = std::move(onComplete); }

    std::string GetCacheFilePath() const;
    static std::string GetHashedImagePath(const std::string& url);

    void Bind(Binder& layout) override;

    /// From 0 to 100.
    int DOWNLOAD_PROGRESS = 0;
    bool m_bFadeEffect = true;
    Ref<Sprite> m_UITexture;

private:
    void Update() override;
    void OnDisable() override;

    void ShowDefault();
    void Abandon();
    void EndDownload();
    void OnResponse(const HttpResponse& response);
    void SaveDownloaedImage(const std::string& png) const;
    Routine LoadImage_Routine();
    Routine Reveal();

    /// The loader that started last and has not finished.
    static inline Ref<ImageLoader> m_hLoading;

    Ref<Node> m_LoadingMessage;
    PicturePtr m_hDefaultTexture;
    std::string m_strImagePath;
    std::string m_strHighQualityImagePath;
    OnLoadImageComplete m_hLoadImageComplete;
    /// Numbers the loads, so that the answer to an abandoned one is ignored.
    int m_nReLoadCount = 0;
    bool m_bLoad = false;
    bool m_bRefresh = false;
    bool m_bLocalMode = false;
};
