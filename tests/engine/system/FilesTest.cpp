/*
 * Points the data folder at usable and unusable places and checks the resulting paths and the
 * wording of the fault. DataFolderFault describes the folder last given to UseDataFolder, so each
 * check follows its own call.
 */
#include "engine/system/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/engine/SceneTest.h"

namespace {

using testing::HasSubstr;

class FilesTest : public SceneTest {};

// Named from the current folder, it would name another one for a "file:///" address or a program started elsewhere.
TEST_F(FilesTest, ADataFolderNamedFromTheCurrentOneIsMadeWhole) {
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(m_hFolder.Path());
    // Read back from the system, since the current path may be spelt differently from the one set,
    // for instance where a symbolic link was resolved.
    const std::string here = std::filesystem::current_path();
    Files::UseDataFolder("saves/");
    // Moving back before the checks shows that the stored path no longer depends on the current
    // folder.
    std::filesystem::current_path(current);
    EXPECT_EQ(Files::DataFolder(), here + "/saves");
    EXPECT_EQ(Files::CacheFolder(), here + "/saves/cache");
}

TEST_F(FilesTest, ADataFolderThatCannotKeepSavesIsNamed) {
    EXPECT_EQ(Files::DataFolderFault(), "");

    const std::string file = m_hFolder.Path() + "/file";
    Files::Write(file, "");
    Files::UseDataFolder(file);
    EXPECT_EQ(Files::DataFolderFault(), "the data folder " + Files::DataFolder() + " is a file");
    // A plain file stands where the parent folder would have to be.
    Files::UseDataFolder(file + "/below");
    EXPECT_THAT(Files::DataFolderFault(), HasSubstr("the data folder " + Files::DataFolder() + " cannot be made: "));

    // The owner of everything may read and write it anyway.
    if (geteuid() == 0) return;
    const std::string locked = m_hFolder.Path() + "/locked";
    mkdir(locked.c_str(), 0);
    Files::UseDataFolder(locked);
    EXPECT_THAT(Files::DataFolderFault(),
                HasSubstr("the data folder " + Files::DataFolder() + " cannot be read and written: "));
    chmod(locked.c_str(), 0700);
}

}  // namespace
