// The bytes of the save file.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr std::size_t IngredientsInVersion1 = 5;

/// Hands the fields that a version has to `visit`, in file order.
template <class Record, class Visit>
void forEachField(Record& save, int version, Visit visit) {
    const auto fields = [&](auto&&... field) { (visit(field), ...); };
    fields(save.musicEnabled, save.soundEnabled, save.qualityLevel, save.playTime, save.levelsFinished,
           save.tutorialFinished, save.tutorialFinishedAR, save.secretFinished, save.gemsCollected, save.notesCollected,
           save.useGameServices, save.hapticFeedback, save.reserved, save.gameMode, save.secretNotesCollected);
    const std::span ingredients(save.secretIngredientsCollected);
    fields(ingredients.first(version == 1 ? IngredientsInVersion1 : ingredients.size()));
    fields(save.tutorialFinishedFD, save.playSuitcaseParticles);
    if (version >= 3) fields(save.jigsawCollected, save.sanityCount);
    if (version >= 4) fields(save.superSecretDone, save.jigsawPuzzleDone);
    if (version >= 5) fields(save.endingFinished);
    if (version >= 6) fields(save.jigsawPiecePosX, save.jigsawPiecePosY, save.jigsawPiecePosSaved);
    if (version >= 7) fields(save.clownTimer);
    if (version >= 8) fields(save.reservedTail);
}

/// An array keeps the bytes that are there even when the file ends inside it.
void readAsFarAsItGoes(ByteReader& reader, std::span<std::uint8_t> array) {
    const std::size_t present = std::min(array.size(), reader.remaining());
    std::ranges::copy(reader.take(present), array.begin());
    if (present < array.size()) throw FormatError("the data ends inside an array");
}

/// The size of a whole file of each version, from version 1 on.
constexpr std::array<std::size_t, PlayerSave::GAME_SAVE_VERSION> SizeOfVersion{5535, 5630, 5754, 5766,
                                                                               5769, 6129, 6133, 6138};

/// For a file whose version is damaged: the version that its size tells, else the latest.
int versionOfSize(std::size_t size) {
    const auto found = std::ranges::find(SizeOfVersion, size);
    return found == SizeOfVersion.end() ? PlayerSave::GAME_SAVE_VERSION
                                        : static_cast<int>(found - SizeOfVersion.begin()) + 1;
}

/// Collects the names of the fields that were out of range, and puts their new-record values back.
class RangeCheck {
public:
    explicit RangeCheck(PlayerSave& record) : record_(record) {}

    template <class Field>
    void number(Field PlayerSave::*field, std::string_view name, Field lowest, Field highest) {
        const Field value = record_.*field;
        if (!(value >= lowest && value <= highest)) reset(field, name);
    }
    template <class Field>
    void enumeration(Field PlayerSave::*field, std::string_view name, Field highest) {
        if (static_cast<std::uint32_t>(record_.*field) > static_cast<std::uint32_t>(highest)) reset(field, name);
    }
    /// Each byte that is not from 0 to `highest`, or not 0 where `inUse` says so, goes back to 0.
    template <std::size_t Count>
    void bytes(PlayerSave::ByteArray<Count> PlayerSave::*field, std::string_view name, std::uint8_t highest = 1,
               bool (*inUse)(int) = nullptr) {
        bool faulty = false;
        int index = 0;
        for (std::uint8_t& byte : record_.*field) {
            if (byte > highest || (byte != 0 && inUse && !inUse(index))) {
                byte = 0;
                faulty = true;
            }
            ++index;
        }
        if (faulty) faults_.emplace_back(name);
    }

    const std::vector<std::string>& faults() const { return faults_; }

private:
    template <class Field>
    void reset(Field PlayerSave::*field, std::string_view name) {
        record_.*field = PlayerSave{}.*field;
        faults_.emplace_back(name);
    }

    PlayerSave& record_;
    std::vector<std::string> faults_;
};

/// The names of the fields that were out of range, which now hold their new-record values. Booleans are checked as they
/// are read, as only their byte tells.
std::vector<std::string> checkRanges(PlayerSave& record) {
    using S = PlayerSave;
    RangeCheck check(record);
    check.number(&S::qualityLevel, "qualityLevel", std::int16_t{0}, std::int16_t{2});
    check.number(&S::playTime, "playTime", 0.0, std::numeric_limits<double>::max());
    check.bytes(&S::levelsFinished, "levelsFinished", 1, &PlayerSave::isLevelSlotInUse);
    check.bytes(&S::gemsCollected, "gemsCollected");
    check.bytes(&S::notesCollected, "notesCollected");
    check.enumeration(&S::useGameServices, "useGameServices", GameServicesState::GoolgePlayDeclinedToLogin);
    check.enumeration(&S::gameMode, "gameMode", GameMode::None);
    check.bytes(&S::secretNotesCollected, "secretNotesCollected");
    check.bytes(&S::secretIngredientsCollected, "secretIngredientsCollected");
    check.bytes(&S::jigsawCollected, "jigsawCollected");
    check.bytes(&S::superSecretDone, "superSecretDone");
    check.bytes(&S::jigsawPuzzleDone, "jigsawPuzzleDone");
    check.bytes(&S::endingFinished, "endingFinished");
    // A piece lies up to three columns from its home cell, saved with 4 added; up to four rows, with 5, or in the
    // tray, as 10.
    check.bytes(&S::jigsawPiecePosX, "jigsawPiecePosX", 7);
    check.bytes(&S::jigsawPiecePosY, "jigsawPiecePosY", 10);
    check.bytes(&S::jigsawPiecePosSaved, "jigsawPiecePosSaved");
    check.number(&S::clownTimer, "clownTimer", 0u, PlayerSave::LONGEST_CLOWN_TIMER);
    return check.faults();
}

}  // namespace

bool PlayerSave::isLevelSlotInUse(int slot) {
    // Beyond the campaign, its secret level and the tutorial: the two-player levels, the ending flight and the face
    // levels, by their index less the offset.
    constexpr int CampaignSecretAndTutorial = 62;
    constexpr std::array<int, 18> LaterSlots{114, 115, 116, 117, 119, 120, 121, 122, 123,
                                             124, 501, 801, 802, 803, 804, 805, 806, 807};
    return (slot >= 0 && slot < CampaignSecretAndTutorial) || std::ranges::find(LaterSlots, slot) != LaterSlots.end();
}

SaveReadResult PlayerSave::readSave(std::span<const std::uint8_t> bytes, PlayerSave& record) {
    ByteReader reader(bytes);
    std::vector<std::string> faults;
    int faultyFlags = 0;
    SaveReadResult result = SaveReadResult::Complete;
    try {
        auto version = reader.read<std::int32_t>();
        if (version > GAME_SAVE_VERSION && version <= LATEST_POSSIBLE_VERSION) {
            Log::message("Save file version mismatch disk: v{} engine v{}", version, GAME_SAVE_VERSION);
            return SaveReadResult::NewerVersion;
        }
        if (version < 1 || version > GAME_SAVE_VERSION) {
            faults.push_back(fmt::format("version {}", version));
            version = versionOfSize(bytes.size());
        }
        forEachField(record, version, [&]<class Field>(Field& field) {
            if constexpr (std::ranges::range<Field>) {
                readAsFarAsItGoes(reader, field);
            } else if constexpr (std::is_same_v<Field, bool>) {
                // Every writer stores 0 or 1, so any other byte is damage.
                const auto flag = reader.read<std::uint8_t>();
                if (flag <= 1) field = flag != 0;
                if (flag > 1) ++faultyFlags;
            } else {
                field = reader.read<Field>();
            }
        });
        if (reader.remaining() > 0) faults.push_back(fmt::format("{} bytes past its end", reader.remaining()));
    } catch (const FormatError&) {
        Log::message("Save file is cut short at byte {}", bytes.size());
        result = SaveReadResult::CutShort;
    }
    if (faultyFlags > 0) faults.push_back(fmt::format("{} flags neither 0 nor 1", faultyFlags));
    for (std::string& fault : checkRanges(record)) faults.push_back(std::move(fault));
    if (faults.empty()) return result;
    Log::warning("The save is damaged: {}", fmt::join(faults, ", "));
    return result == SaveReadResult::Complete ? SaveReadResult::Damaged : result;
}

std::vector<std::uint8_t> PlayerSave::writeSave(const PlayerSave& record) {
    ByteWriter writer;
    writer.write<std::int32_t>(GAME_SAVE_VERSION);
    forEachField(record, GAME_SAVE_VERSION, [&]<class Field>(const Field& field) {
        if constexpr (std::ranges::range<Field>) {
            writer.append(field);
        } else {
            writer.write(field);
        }
    });
    return std::move(writer.bytes);
}

}  // namespace hx
