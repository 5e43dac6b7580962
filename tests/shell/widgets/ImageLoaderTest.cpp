/*
 * Loads pictures through an ImageLoader from a stub HTTP server, then checks what is shown, how
 * many requests were made and what was kept on disk. The server answers with a 400 by 200 PNG
 * until a test scripts another answer. Load starts a load and Finish carries it to its end, so the
 * checks read a settled widget.
 */
#include "shell/widgets/ImageLoader.h"

#include <filesystem>

#include "engine/system/Files.h"
#include "engine/widgets/Sprite.h"
#include "tests/shell/widgets/WidgetTest.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/StubHttpServer.h"

namespace {

class ImageLoaderTest : public WidgetTest {
protected:
    ImageLoaderTest() {
        m_hLoader.SetCompleteEvent([this] { ++m_nCompleted; });
        m_hServer.Answer(Image(400, 200, 0xFF336699).ToPng());
    }

    void Load(const std::string& name) {
        m_hLoader.ReLoadImage(m_hServer.Url() + name);
        Finish();
    }
    // The first run lets the request go out; the last gives the widget time to take the answer and
    // settle.
    void Finish() {
        RunSeconds(0.1f);
        FinishHttpRequests();
        RunSeconds(1.5f);
    }
    bool ShowsDefault() const { return m_hLoader.m_UITexture->GetPicture()->Name() == "Paper"; }

    StubHttpServer m_hServer;
    // Member initializers run before the constructor body, so the body can already set the
    // complete event on the built widget.
    ImageLoader& m_hLoader = Build<ImageLoader>(R"(<remote-image name="Paper" size="300 100"/>)");
    int m_nCompleted = 0;
};

TEST_F(ImageLoaderTest, DownloadsEachAddressOnceAndTakesThePicturesShape) {
    Load("banner.png?v=1");
    // The width stays 300 and the height follows the picture: 300 * 200 / 400 = 150, not the 100
    // of the layout.
    EXPECT_EQ(m_hLoader.m_UITexture->Size(), Vec2(300, 150));
    EXPECT_EQ(m_hLoader.m_UITexture->Alpha(), 1);

    Load("banner.png?v=1");
    EXPECT_FALSE(ShowsDefault());
    EXPECT_EQ(Count(m_hServer.Requests()), 1);

    // The query counts as part of the address, so v=2 costs a second request. The 3 completions
    // include the load that made no request.
    Load("banner.png?v=2");
    EXPECT_EQ(Count(m_hServer.Requests()), 2);
    EXPECT_EQ(m_nCompleted, 3);
}

// A copy is read back through a "file:///" address, which a folder named from the current one would not lead to.
TEST_F(ImageLoaderTest, ACopyInADataFolderNamedFromTheCurrentOneIsRead) {
    const std::filesystem::path current = std::filesystem::current_path();
    const std::filesystem::path folder = m_hFolder.Path();
    // From the parent folder, the bare folder name is a valid relative path. The current path
    // belongs to the whole process, so it is put back at the end.
    std::filesystem::current_path(folder.parent_path());
    Files::UseDataFolder(folder.filename());

    Load("banner.png");
    Load("banner.png");
    EXPECT_FALSE(ShowsDefault());
    EXPECT_EQ(Count(m_hServer.Requests()), 1);
    std::filesystem::current_path(current);
}

TEST_F(ImageLoaderTest, ABadPictureLeavesTheDefaultAndIsNotKept) {
    const std::tuple<const char*, std::string, int> cases[] = {
        {"absent", "", 404},
        {"corrupt", Image(64, 64, 0xFF336699).ToPng().substr(0, 60), 200},
        {"too-wide", Image(Image::kMaxPngSide + 1, 1).ToPng(), 200},
        {"too-long", std::string(9 << 20, 'x'), 200},
    };
    for (const auto& [name, body, status] : cases) {
        SCOPED_TRACE(name);
        ExpectedErrors errors;
        m_hServer.Answer(body, status);
        Load(name);
        EXPECT_TRUE(errors.Contain(name));
        EXPECT_TRUE(ShowsDefault());
        // Progress ends at 100 for a failure too, although the complete event is not raised.
        EXPECT_EQ(m_hLoader.DOWNLOAD_PROGRESS, 100);
        EXPECT_FALSE(Files::Exists(m_hLoader.GetCacheFilePath()));
    }
    EXPECT_EQ(m_nCompleted, 0);
}

// The failed download is logged and the default stays; the next showing fetches the picture.
TEST_F(ImageLoaderTest, APictureLostOnTheWayIsFetchedAtTheNextShowing) {
    {
        ExpectedErrors errors;
        m_hServer.Answer("Lost on the way", 502);
        Load("banner.png");
        EXPECT_TRUE(errors.Contain("banner.png"));
        EXPECT_TRUE(ShowsDefault());
    }

    m_hServer.Answer(Image(400, 200, 0xFF336699).ToPng());
    m_hLoader.ShowImage();
    Finish();
    EXPECT_FALSE(ShowsDefault());
    EXPECT_EQ(Count(m_hServer.Requests()), 2);
}

TEST_F(ImageLoaderTest, ADamagedCopyIsDownloadedAgain) {
    // The address is set first because the path of the copy depends on it.
    m_hLoader.SetImagePath(m_hServer.Url() + "banner.png");
    Files::Write(m_hLoader.GetCacheFilePath(), "rubbish");
    ExpectedErrors errors;
    Load("banner.png");
    m_hLoader.ShowImage();
    Finish();
    EXPECT_FALSE(ShowsDefault());
}

TEST_F(ImageLoaderTest, TheAnswerToAnAbandonedLoadIsIgnored) {
    m_hLoader.ReLoadImage(m_hServer.Url() + "old.png");
    // Two frames put the first load under way before the second call replaces it.
    RunFrames(2);
    m_hLoader.ReLoadImage("");
    Finish();
    EXPECT_TRUE(ShowsDefault());
    EXPECT_EQ(m_nCompleted, 0);
}

}  // namespace
