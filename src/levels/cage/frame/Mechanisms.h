#pragma once

// The frame's parts that a cage's scene may set up in its `mechanisms:`, each made from its `Setup`.
#include "levels/cage/frame/CodeEntry.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/InsertAndTurn.h"
#include "levels/cage/frame/PlaceSlots.h"
#include "levels/cage/frame/SecretNiche.h"
#include "levels/cage/puzzles/ArrowBoxPuzzle.h"
#include "levels/cage/puzzles/MathSwapPuzzle.h"
#include "levels/cage/puzzles/RotatingColorPuzzle.h"
#include "levels/cage/puzzles/SquareGridMover.h"
#include "levels/cage/puzzles/SquareRotatorPuzzle.h"
#include "levels/cage/puzzles/SwapPuzzle.h"
