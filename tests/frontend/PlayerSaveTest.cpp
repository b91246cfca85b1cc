/*
 * Checks how PlayerSave turns progress into a fixed binary record and back, and how it guards the
 * file that holds it. Reading tells complete, cut and damaged records apart and still recovers the
 * sound values, and a file that cannot be used as it is gets kept aside before a new one replaces
 * it. PlayerSave and Notices hold static state, which the fixture resets around each test;
 * restart() stands in for a new run of the game by dropping memory and reading the disk again.
 * Disk failures are provoked with real size limits, permissions, locks and signals.
 */
#include "framework/PlayerSave.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/Notices.h"
#include "game/LevelRegistry.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

// The size of a version 8 record, the version that writeSave produces.
constexpr size_t FullSize = 6138;

/// A file of that version in which every byte that can be 1 is, and all others hold 1 as a number.
Bytes fileOfOnes(int32_t version, size_t size) {
    Bytes bytes(size, 1);
    const auto put = [&](size_t offset, auto value) {
        // A value that does not fit whole is left out, as copying it would write past the end of a
        // short file.
        if (offset + sizeof value <= size) std::memcpy(&bytes[offset], &value, sizeof value);
    };
    put(0, version);
    // These numbers span several bytes. Left as bytes of 1, the quality would read as 0x0101 = 257
    // and the two 32-bit values as 0x01010101, all out of range.
    put(6, int16_t{1});
    put(4519, uint32_t{1});
    put(6129, uint32_t{1});
    // A finished level in a slot that no level uses counts as damage, so these slots have to be 0
    // for the file to read as complete.
    for (int slot = 0; slot < PlayerSave::MAX_LEVELS; ++slot)
        if (!PlayerSave::isLevelSlotInUse(slot) && 16u + slot < size) bytes[16 + slot] = 0;
    return bytes;
}

/// Makes file permissions bind, as they do not for root.
class OrdinaryUser {
public:
    // Only root has to step down to another user; anyone else is already bound by permissions.
    // user_ is set before this body runs, so it holds the id to return to.
    OrdinaryUser() { EXPECT_TRUE(user_ != 0 || seteuid(65534) == 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }

private:
    uid_t user_ = geteuid();
};

/// Writing past this size fails and raises SIGXFSZ.
void limitFileSize(rlim_t bytes) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one stays, so a later call with RLIM_INFINITY can
    // raise the limit again, as far as the hard one allows.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Gives each test a folder of its own and a PlayerSave with nothing in memory. Members are built
// in order, so folder has to stay above file, whose path is made from it.
struct PlayerSaveTest : testing::Test {
    void SetUp() override {
        Notices::forget();
        // Some tests go on as an ordinary user who does not own this folder, and that user must be
        // able to create and rename files in it.
        fs::permissions(folder.path, fs::perms::all);
        PlayerSave::setDataFolder(folder.path);
    }
    void TearDown() override {
        PlayerSave::setDataFolder({});
        PlayerSave::forget();
    }

    PlayerSave& restart() {
        // Without forget(), init() would keep the progress in memory and not look at the disk.
        // Whatever was not flushed is lost here, as when the game is killed.
        PlayerSave::forget();
        PlayerSave::init();
        return *PlayerSave::current;
    }

    /// Leaves level 3 on disk, and level 4 in memory only.
    void saveSomeProgress() {
        restart().levelsFinished[3] = 1;
        PlayerSave::flush();
        PlayerSave::current->levelsFinished[4] = 1;
    }

    void expectEarlierProgressWhole() {
        // Compares the file byte for byte with a save that holds level 3 alone. It fails on a
        // partial write and also if level 4 has slipped in.
        PlayerSave expected;
        expected.levelsFinished[3] = 1;
        EXPECT_EQ(readFile(file, Assets::LARGEST), PlayerSave::writeSave(expected));
    }

    ScratchFolder folder;
    fs::path file = folder.path / "Morvane-v4.sav";
    LogCapture log;
};

TEST_F(PlayerSaveTest, EveryFieldLiesAtItsOffset) {
    using Change = void (*)(PlayerSave&);
// Pairs an offset with a lambda that captures nothing and so converts to the plain function
// pointer Change. A macro lets each row give its change as a bare assignment.
#define AT(offset, change) std::pair<size_t, Change>(offset, [](PlayerSave& s) { change; })
    // Each offset is that of the first byte to differ from a fresh save, which need not be where
    // the field starts. The play time fills bytes 8 to 15, and 2.0 differs from 0.0 only in its
    // highest byte, 0x40, stored last at 15. The distance between two rows gives the room a field
    // takes: 916 - 16 = 900 levels of one byte each.
    const std::pair<size_t, Change> cases[] = {AT(4, s.musicEnabled = false),
                                               AT(5, s.soundEnabled = false),
                                               AT(6, s.qualityLevel = 2),
                                               AT(15, s.playTime = 2),
                                               AT(16, s.levelsFinished[0] = 1),
                                               AT(916, s.tutorialFinished = true),
                                               AT(917, s.tutorialFinishedAR = true),
                                               AT(918, s.secretFinished = true),
                                               AT(919, s.gemsCollected[0] = 1),
                                               AT(3619, s.notesCollected[0] = 1),
                                               AT(4519, s.useGameServices = GameServicesState::GoolgePlayHasLoggedIn),
                                               AT(4523, s.hapticFeedback = false),
                                               AT(4524, s.reserved[0] = 9),
                                               AT(4627, s.gameMode = GameMode::AR),
                                               AT(4628, s.secretNotesCollected[0] = 1),
                                               AT(5528, s.secretIngredientsCollected[0] = 1),
                                               AT(5628, s.tutorialFinishedFD = true),
                                               AT(5629, s.playSuitcaseParticles = true),
                                               AT(5630, s.jigsawCollected[0] = 1),
                                               AT(5750, s.sanityCount = 1),
                                               AT(5754, s.superSecretDone[0] = 1),
                                               AT(5760, s.jigsawPuzzleDone[0] = 1),
                                               AT(5766, s.endingFinished[0] = 1),
                                               AT(5769, s.jigsawPiecePosX[0] = 1),
                                               AT(5889, s.jigsawPiecePosY[0] = 1),
                                               AT(6009, s.jigsawPiecePosSaved[0] = 1),
                                               AT(6129, s.clownTimer = 1),
                                               AT(6137, s.reservedTail[4] = 9)};
#undef AT
    const Bytes fresh = PlayerSave::writeSave(PlayerSave{});
    ASSERT_EQ(fresh.size(), FullSize);
    // Version 8 as four bytes with the lowest first, then music and sound switched on, then
    // quality 1 in two bytes.
    EXPECT_EQ(Bytes(fresh.begin(), fresh.begin() + 8), (Bytes{8, 0, 0, 0, 1, 1, 1, 0}));
    for (const auto& [offset, change] : cases) {
        PlayerSave changed, readBack;
        change(changed);
        const Bytes bytes = PlayerSave::writeSave(changed);
        // mismatch() stops at the first difference, so a field that moved, or a change that also
        // touched an earlier byte, shows up as a wrong offset.
        EXPECT_EQ(std::ranges::mismatch(bytes, fresh).in1 - bytes.begin(), offset);
        EXPECT_EQ(PlayerSave::readSave(bytes, readBack), SaveReadResult::Complete);
        EXPECT_TRUE(readBack == changed) << offset;
    }
}

TEST_F(PlayerSaveTest, EachVersionIsReadToItsOwnEnd) {
    // The size at which a record of each version ends. Moving a field or changing its length
    // breaks the reading of files that players already have.
    const std::pair<int, size_t> sizes[] = {{1, 5535}, {2, 5630}, {3, 5754}, {4, 5766},
                                            {5, 5769}, {6, 6129}, {7, 6133}, {8, 6138}};
    for (const auto& [version, size] : sizes) {
        PlayerSave exact, padded, cut;
        EXPECT_EQ(PlayerSave::readSave(fileOfOnes(version, size), exact), SaveReadResult::Complete) << version;
        EXPECT_EQ(PlayerSave::readSave(fileOfOnes(version, size - 1), cut), SaveReadResult::CutShort) << version;
        // Bytes beyond the end of a version make the file damaged, but must not leak into fields
        // which that version did not have: the result equals that of the exact file.
        EXPECT_EQ(PlayerSave::readSave(fileOfOnes(version, FullSize + 50), padded), SaveReadResult::Damaged);
        EXPECT_TRUE(padded == exact) << version;
        // Version 1 ends at 5535, beyond this element's place at 5528 + 5 = 5533. Its byte there
        // is 1 and still must not be read as an ingredient.
        EXPECT_EQ(exact.secretIngredientsCollected[5], version == 1 ? 0 : 1);
    }
}

TEST_F(PlayerSaveTest, ADamagedFileKeepsWhatIsSoundInIt) {
    // Takes the bytes by value, so each case changes a copy and whole stays as it is.
    const auto withBytes = [](Bytes bytes, size_t offset, auto value) {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    const Bytes whole = fileOfOnes(8, FullSize);
    PlayerSave sound;
    ASSERT_EQ(PlayerSave::readSave(whole, sound), SaveReadResult::Complete);
    // Slots without a level are set too. They have to be read as 0, which is why this case expects
    // the same result as the sound file.
    const auto allLevels = [&] {
        Bytes bytes = whole;
        std::fill_n(bytes.begin() + 16, PlayerSave::MAX_LEVELS, 1);
        return bytes;
    };
    const auto soundBut = [&](auto change) {
        PlayerSave expected = sound;
        change(expected);
        return expected;
    };
    // A version that cannot be right is replaced by the one whose size fits the file: 6138 bytes
    // are read as version 8, 5630 as version 2. A value out of range falls back on its own, and
    // its neighbours keep theirs. The clown's timer counts minutes, so a week is 7 * 24 * 60 =
    // 10080.
    const struct {
        const char* what;
        Bytes bytes;
        PlayerSave expected;
    } cases[] = {
        {"version 0, told by its size", withBytes(whole, 0, int32_t{0}), sound},
        {"a version of which one high bit flipped", withBytes(whole, 0, int32_t{8 | 1 << 24}), sound},
        {"the first version beyond any that a later edition could have",
         withBytes(whole, 0, int32_t{PlayerSave::LATEST_POSSIBLE_VERSION + 1}), sound},
        {"a negative version, of a version 2 size", withBytes(fileOfOnes(2, 5630), 0, int32_t{-7}),
         soundBut([](PlayerSave& s) { s = PlayerSave{}, PlayerSave::readSave(fileOfOnes(2, 5630), s); })},
        {"a play time that is not a number", withBytes(whole, 8, std::numeric_limits<double>::quiet_NaN()),
         soundBut([](PlayerSave& s) { s.playTime = 0; })},
        {"a negative play time", withBytes(whole, 8, -1.0), soundBut([](PlayerSave& s) { s.playTime = 0; })},
        {"a flag of 2", withBytes(whole, 4, uint8_t{2}), soundBut([](PlayerSave& s) { s.musicEnabled = true; })},
        {"a quality of 3", withBytes(whole, 6, int16_t{3}), soundBut([](PlayerSave& s) { s.qualityLevel = 1; })},
        {"an unknown mode", withBytes(whole, 4627, uint8_t{4}),
         soundBut([](PlayerSave& s) { s.gameMode = GameMode::None; })},
        {"a piece far from its cell", withBytes(whole, 5889, uint8_t{11}),
         soundBut([](PlayerSave& s) { s.jigsawPiecePosY[0] = 0; })},
        {"a clown that waits a week", withBytes(whole, 6129, uint32_t{10080}),
         soundBut([](PlayerSave& s) { s.clownTimer = 0; })},
        {"every one of 900 levels finished", allLevels(), sound},
        {"bytes past its end",
         [&] {
             Bytes bytes = whole;
             bytes.resize(FullSize + 3, 0);
             return bytes;
         }(),
         sound},
    };
    for (const auto& [what, bytes, expected] : cases) {
        PlayerSave read;
        // Even where every value could be recovered the result has to be Damaged, since that is
        // what makes the game keep the original file.
        EXPECT_EQ(PlayerSave::readSave(bytes, read), SaveReadResult::Damaged) << what;
        EXPECT_TRUE(read == expected) << what;
    }
    EXPECT_TRUE(log.contains("The save is damaged: version 0"));
}

TEST_F(PlayerSaveTest, TheSlotsInUseAreThoseOfTheLevelsThatExist) {
    for (int slot = 0; slot < PlayerSave::MAX_LEVELS; ++slot) {
        // Face levels are stored at their number less the offset, so the offset is added to get
        // from a slot back to a level: slot 803 is face level 1003.
        const bool exists = slot <= LevelRegistry::TutorialLevelIndex || LevelRegistry::isMultiplayerLevel(slot) ||
                            slot == LevelRegistry::potLevelIndex ||
                            LevelRegistry::isFaceLevel(slot + PlayerSave::SAVE_OFFSET_FOR_FACE_LEVELS);
        EXPECT_EQ(PlayerSave::isLevelSlotInUse(slot), exists) << slot;
    }
}

TEST_F(PlayerSaveTest, NoiseReadsAsNoProgress) {
    // The fixed seed gives the same noise on every run, as the standard prescribes the sequence of
    // mt19937.
    std::mt19937 random(5);
    Bytes noise(FullSize);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    const Bytes full(FullSize, 0xff);
    for (const Bytes& bytes : {noise, full}) {
        // Whatever the version says, the record holds no value out of its range, and so nothing finished.
        for (const int32_t version : {-1, 8}) {
            Bytes file = bytes;
            std::memcpy(file.data(), &version, sizeof version);
            PlayerSave read;
            EXPECT_EQ(PlayerSave::readSave(file, read), SaveReadResult::Damaged);
            // Whatever was taken from the bad bytes has to be in range: written out and read
            // again, it must no longer count as damaged.
            EXPECT_EQ(PlayerSave::readSave(PlayerSave::writeSave(read), read), SaveReadResult::Complete);
            if (&bytes == &noise) continue;
            EXPECT_EQ(read.playTime, 0);
            EXPECT_EQ(std::ranges::count(read.levelsFinished, 1), 0);
        }
    }
}

TEST_F(PlayerSaveTest, ADamagedFileIsKeptAsideAtStartAndThePlayerIsTold) {
    Bytes damaged = fileOfOnes(8, FullSize);
    // No level uses slot 700, so this one byte damages a file that is otherwise whole.
    damaged[16 + 700] = 1;
    writeFileIfChanged(file, damaged);
    EXPECT_EQ(restart().jigsawCollected[0], 1);
    EXPECT_EQ(readFile(file.string() + ".kept1", Assets::LARGEST), damaged);
    EXPECT_EQ(Notices::next(), Notices::saveKeptAside);
    // The flush writes the repaired record. The next start finds nothing wrong with it and
    // therefore makes no second copy.
    PlayerSave::flush();
    EXPECT_EQ(restart().levelsFinished[700], 0);
    EXPECT_EQ(PlayerSave::current->levelsFinished[3], 1);
    EXPECT_FALSE(fs::exists(file.string() + ".kept2"));
}

TEST_F(PlayerSaveTest, AHugeFileKeepsTheSaveAtItsStartAndIsMovedAside) {
    PlayerSave progress;
    progress.levelsFinished[3] = 1;
    {
        std::ofstream sparse(file, std::ios::binary);
        const Bytes save = PlayerSave::writeSave(progress);
        sparse.write(reinterpret_cast<const char*>(save.data()), std::ssize(save));
        // Seeking far ahead and writing one last byte gives a file of 64 GiB that takes up hardly
        // any disk space where sparse files are supported. The reader has to limit how much it
        // loads, or it would try to take all of this into memory.
        sparse.seekp((int64_t{64} << 30) - 1);
        sparse.put(1);
    }
    ASSERT_EQ(fs::file_size(file), int64_t{64} << 30);
    EXPECT_TRUE(restart() == progress);
    EXPECT_EQ(Notices::next(), Notices::saveKeptAside);
    EXPECT_EQ(fs::file_size(file.string() + ".kept1"), int64_t{64} << 30);
    // The file has to be renamed, not copied: after the start nothing is left at the old path
    // until the flush.
    EXPECT_FALSE(fs::exists(file));
    PlayerSave::flush();
    EXPECT_EQ(fs::file_size(file), FullSize);
    fs::remove(file.string() + ".kept1");
}

TEST_F(PlayerSaveTest, WhatIsNoFileIsMovedAsideUnread) {
    // Reading /dev/zero would never end, and opening a pipe to read would wait for a writer. The
    // kind of file therefore has to be checked before it is opened.
    const std::function<void()> makers[] = {
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { fs::create_directory(file); },
    };
    int number = 0;
    for (const std::function<void()>& make : makers) {
        make();
        // symlink_status() looks at the link itself and not at its target. The type is taken
        // before restart(), which moves the entry away.
        const auto type = fs::symlink_status(file).type();
        EXPECT_TRUE(restart() == PlayerSave{});
        EXPECT_EQ(Notices::next(), Notices::saveKeptAside);
        EXPECT_EQ(fs::symlink_status(file.string() + ".kept" + std::to_string(++number)).type(), type);
        PlayerSave::flush();
        EXPECT_EQ(fs::file_size(file), FullSize);
        // Frees the path for the next maker. The kept entries stay, which is why their number goes
        // on counting.
        fs::remove(file);
    }
}

TEST_F(PlayerSaveTest, ASecondCopyOfTheGameLeavesTheSaveAlone) {
    saveSomeProgress();
    // Gives up the lock on the folder; otherwise the attempt to take it below would fail.
    PlayerSave::forget();
    const int otherCopy = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY);
    // A flock belongs to the open file and not to the process, so this second handle shuts
    // PlayerSave out just as another copy of the game would.
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    Notices::forget();
    EXPECT_EQ(restart().levelsFinished[3], 1);
    EXPECT_TRUE(PlayerSave::sharesFolder());
    EXPECT_EQ(Notices::next(), Notices::saveInUse);
    PlayerSave::current->levelsFinished[4] = 1;
    // While the folder is shared the save can be read, but a flush must leave the file as it was.
    PlayerSave::flush();
    expectEarlierProgressWhole();
    ::close(otherCopy);
    // Closing the handle released the lock, so this start gets the folder for itself.
    restart();
    EXPECT_FALSE(PlayerSave::sharesFolder());
}

TEST_F(PlayerSaveTest, TheTemporaryFilesOfDeadWritersAreRemovedAtStart) {
    // The child leaves through _exit(), so it runs none of the exit handlers it inherited from the
    // test program.
    const auto child = [](bool lives) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (lives) ::pause();
            ::_exit(0);
        }
        // Until it is waited for, a child that has exited remains as a zombie and its process id
        // still counts as taken.
        if (!lives) ::waitpid(pid, nullptr, 0);
        return pid;
    };
    const pid_t dead = child(false), living = child(true);
    const auto temporary = [&](pid_t writer) { return fmt::format("{}.{}-3.tmp", file.string(), writer); };
    // These must survive: the files of a running process and of this one, a name without a process
    // id, and one whose id is not a number.
    const std::string others[] = {temporary(living), temporary(::getpid()), file.string() + ".tmp",
                                  file.string() + ".x-3.tmp"};
    for (const std::string& path : others) writeFileIfChanged(path, asBytes("part of a save"));
    writeFileIfChanged(temporary(dead), asBytes("part of a save"));
    restart();
    EXPECT_FALSE(fs::exists(temporary(dead)));
    for (const std::string& path : others) EXPECT_TRUE(fs::exists(path)) << path;
    ::kill(living, SIGKILL);
    ::waitpid(living, nullptr, 0);
}

TEST_F(PlayerSaveTest, EachWriterHasATemporaryFileOfItsOwn) {
    const fs::path plainTemporary = file.string() + ".tmp";
    writeFileIfChanged(plainTemporary, asBytes("another writer's"));
    saveSomeProgress();
    EXPECT_EQ(readFile(plainTemporary, Assets::LARGEST),
              Bytes(asBytes("another writer's").begin(), asBytes("another writer's").end()));
    // The save and the other writer's file: no temporary file of our own is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
}

TEST_F(PlayerSaveTest, ACutFileGivesWhatItHoldsWhole) {
    PlayerSave inArray, inNumber;
    // The levels start at byte 16, so three of them fit: index 2 is read and index 3 keeps its
    // default.
    PlayerSave::readSave(fileOfOnes(8, 16 + 3), inArray);
    EXPECT_EQ(inArray.levelsFinished[2], 1);
    EXPECT_EQ(inArray.levelsFinished[3], 0);
    // The file ends after two of the four bytes of sanityCount, 5750 to 5753. The half number is
    // dropped and not read as 0x0101 = 257, while the last jigsaw piece, at 5749, is still whole.
    PlayerSave::readSave(fileOfOnes(8, 5752), inNumber);
    EXPECT_EQ(inNumber.jigsawCollected.back(), 1);
    EXPECT_EQ(inNumber.sanityCount, 0u);
}

TEST_F(PlayerSaveTest, ProgressSurvivesARestartAndIsReadOnlyOnce) {
    saveSomeProgress();
    EXPECT_TRUE(log.contains("Save file not found: " + file.string()));
    // A second init() must not read the file again, as that would lose level 4, which is not on
    // disk yet.
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current->levelsFinished[4], 1);
    EXPECT_EQ(restart().levelsFinished[3], 1);
    EXPECT_EQ(PlayerSave::current->levelsFinished[4], 0);
    PlayerSave::flush();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(PlayerSaveTest, ANewerOrCutFileIsKeptAsideBeforeItIsReplaced) {
    // A file from a newer version, one cut short and an empty one.
    const Bytes unusable[] = {fileOfOnes(9, FullSize + 7), fileOfOnes(8, 100), {}};
    int number = 0;
    for (const Bytes& content : unusable) {
        writeFileIfChanged(file, content);
        restart();
        PlayerSave::flush();
        // By now the file is one of our own, so the second flush must not keep it aside again. An
        // extra copy would shift the numbers that the next rounds expect.
        PlayerSave::flush();
        const std::string kept = file.string() + ".kept" + std::to_string(++number);
        EXPECT_EQ(readFile(kept, Assets::LARGEST), content);
        EXPECT_TRUE(log.contains(kept));
        EXPECT_EQ(fs::file_size(file), FullSize);
    }
    EXPECT_TRUE(log.contains("Save file version mismatch disk: v9 engine v8"));
    EXPECT_EQ(Notices::next(), Notices::saveFromNewerGame);
}

TEST_F(PlayerSaveTest, AnUnreadableFileIsKeptAside) {
    const Bytes content = fileOfOnes(8, FullSize);
    writeFileIfChanged(file, content);
    fs::permissions(file, fs::perms::none);
    {
        // As root the file would be readable after all. This user cannot open it but can still
        // rename it, since that depends on the permissions of the folder.
        const OrdinaryUser user;
        EXPECT_TRUE(restart() == PlayerSave{});
        PlayerSave::flush();
    }
    // The kept file still has the permissions it came with, none at all, and has to be opened up
    // before it can be compared.
    fs::permissions(file.string() + ".kept1", fs::perms::owner_read);
    EXPECT_EQ(readFile(file.string() + ".kept1", Assets::LARGEST), content);
}

TEST_F(PlayerSaveTest, AFileThatCannotBeKeptAsideIsNotReplaced) {
    const Bytes newer = fileOfOnes(9, 2 * FullSize);
    writeFileIfChanged(file, newer);
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // A new save of 6138 bytes fits within this limit, but a copy of the newer file, twice as
    // long, does not. Keeping it aside fails, and so it must not be replaced, even though that
    // write would succeed.
    limitFileSize(FullSize);
    restart();
    PlayerSave::flush();
    limitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(readFile(file, Assets::LARGEST), newer);
}

TEST_F(PlayerSaveTest, AKillInTheMiddleOfAWriteCostsNothing) {
    saveSomeProgress();
    const auto dieWhileWriting = [] {
        // Turns the write that crosses the limit into a sudden death at byte 3069, when half of
        // the save is written.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        limitFileSize(FullSize / 2);
        PlayerSave::flush();
    };
    // The statement runs in a child process, so its limit and handler do not reach this one, which
    // still has level 4 in memory for the flush below.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    expectEarlierProgressWhole();
    PlayerSave::flush();
    EXPECT_EQ(restart().levelsFinished[4], 1);
}

TEST_F(PlayerSaveTest, AFullDiskCostsNothing) {
    saveSomeProgress();
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(FullSize / 2);
    PlayerSave::flush();
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    limitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(log.contains("Saving file failed: " + file.string()));
    EXPECT_EQ(Notices::next(), Notices::saveFailed);
    expectEarlierProgressWhole();
}

TEST_F(PlayerSaveTest, AReadOnlyFolderCostsNothing) {
    saveSomeProgress();
    // Without write permission on the folder no file can be created or renamed in it, although the
    // save itself could still be opened for writing.
    fs::permissions(folder.path, fs::perms{0555});
    {
        const OrdinaryUser user;
        PlayerSave::flush();
    }
    fs::permissions(folder.path, fs::perms::all);
    EXPECT_TRUE(log.contains("Saving file failed: "));
    expectEarlierProgressWhole();
}

TEST_F(PlayerSaveTest, CountsAndDebugOperations) {
    PlayerSave& save = restart();
    save.musicEnabled = false;
    save.reserved[7] = 7;
    const PlayerSave settingsOnly = save;

    // Nothing is flushed before the restart below, so saveFaceLevel() has to write to disk itself.
    // Level 1003 goes to slot 1003 - 200 = 803; -2 has no slot and is ignored.
    PlayerSave::saveFaceLevel(1003);
    PlayerSave::saveFaceLevel(-2);
    EXPECT_EQ(restart().levelsFinished[803], 1);
    EXPECT_TRUE(PlayerSave::isFaceLevelFinished(1003));

    PlayerSave::finishAllProgress();
    // Slot 60 does not count towards finishing the game while slot 59 does, as the check further
    // down shows.
    save.levelsFinished[60] = 0;
    save.levelsFinished[0] = save.jigsawCollected[0] = 2;
    EXPECT_TRUE(PlayerSave::allLevelsFinished());
    // Less the offset, 200 would be slot 0, which is not 0 here, and still it must not pass for a
    // finished face level.
    EXPECT_FALSE(PlayerSave::isFaceLevelFinished(200));
    EXPECT_EQ(PlayerSave::getCollectedGemCount(), 120);
    save.levelsFinished[59] = 0;
    EXPECT_FALSE(PlayerSave::allLevelsFinished());

    // The timer and the places of the pieces count as progress and are cleared. The music setting
    // and the reserved bytes are not and have to survive.
    save.clownTimer = save.jigsawPiecePosY[9] = 3;
    PlayerSave::clearAllProgress();
    EXPECT_TRUE(save == settingsOnly);
}

}  // namespace
}  // namespace hx
