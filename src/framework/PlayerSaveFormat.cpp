// The bytes of the save file.

#include <algorithm>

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

}  // namespace

SaveReadResult PlayerSave::readSave(std::span<const std::uint8_t> bytes, PlayerSave& record) {
    ByteReader reader(bytes);
    try {
        const auto version = reader.read<std::int32_t>();
        if (version > GAME_SAVE_VERSION) {
            Log::message("Save file version mismatch disk: v{} engine v{}", version, GAME_SAVE_VERSION);
            return SaveReadResult::NewerVersion;
        }
        forEachField(record, version, [&]<class Field>(Field& field) {
            if constexpr (std::ranges::range<Field>) {
                readAsFarAsItGoes(reader, field);
            } else {
                field = reader.read<Field>();
            }
        });
    } catch (const FormatError&) {
        Log::message("Save file is cut short at byte {}", bytes.size());
        return SaveReadResult::CutShort;
    }
    return SaveReadResult::Complete;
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
