#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Group.h"

namespace hx {

class JigsawPiece;

/// The jigsaw that lies over a pack's page of the notes screen until it is assembled.
class JigsawScreen : public Component {
public:
    static constexpr int pieceCount = 20;
    /// Which of the pack's collected entries each piece shows. Pieces count up the columns from the bottom left.
    static constexpr std::array<int, pieceCount> entryOfPiece{1,  13, 0,  15, 5, 16, 6, 9,  2,  19,
                                                              12, 8,  10, 17, 7, 4,  3, 11, 18, 14};

    /// The page whose assembly was opened last.
    static inline Ref<JigsawScreen> currentScreen;

    std::vector<Ref<JigsawPiece>> jigsawPieces;
    bool isJigsawSolved = false;
    /// The assembly is open.
    bool isJigsawZoomed = false;
    int jigsawIndex = 0;

    static std::string pictureOf(int pack);

    void Init(int pack);
    int GetJigsawIndex() const { return jigsawIndex; }
    /// Whether the index is one that the save has room for.
    bool isPack() const;

    void ButtonClickAssemble();
    void OnButtonClickJigsawAssembleBack() { isJigsawZoomed = false; }
    void RefreshPieces();
    void CheckSolved();
    void OnJigsawSolved();

    void onEnable() override;
    void onUpdate() override;

private:
    Ref<ui::Group> openedCanvasGroup_;
    Ref<ui::Group> assembleCanvasGroup_;
};

}  // namespace hx
