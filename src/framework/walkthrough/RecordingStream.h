#pragma once

#include <optional>

#include "engine/core/Bytes.h"
#include "framework/walkthrough/Recording.h"

namespace hx {

/// Reads an MS-NRBF stream whose root is a recording; nothing when the root is null. Records are known by the names and
/// types of their members, whatever their classes are called. Throws `FormatError` for any other bytes.
std::optional<RecordingCompressed> readRecording(ByteSpan bytes);

Bytes writeRecording(const RecordingCompressed& recording);

}  // namespace hx
