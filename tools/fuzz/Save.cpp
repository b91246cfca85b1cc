/*
 * Reads arbitrary bytes as a player's save and checks that writing and reading what came of them
 * is stable.
 */
#include "framework/PlayerSave.h"
#include "fuzz/Target.h"

namespace hx::fuzz {

std::vector<Bytes> samples() {
    return {PlayerSave::writeSave(PlayerSave{})};
}

void feed(ByteSpan bytes) {
    PlayerSave record, reread;
    // The result is ignored, since a damaged save may be refused; whatever record then holds must
    // still survive the round trip.
    PlayerSave::readSave(bytes, record);
    const Bytes written = PlayerSave::writeSave(record);
    require(PlayerSave::readSave(written, reread) == SaveReadResult::Complete, "what is saved can be read");
    require(PlayerSave::writeSave(reread) == written, "saving and loading loses nothing");
}

}  // namespace hx::fuzz
