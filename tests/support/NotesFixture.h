#pragma once

#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/NotesScreen.h"
#include "support/InterfaceFixture.h"

namespace hx {

/// The notes screen by itself, with no controller, on a fresh save.
class NotesFixture : public InterfaceFixture {
protected:
    NotesFixture() {
        PlayerSave::forget();
        PlayerSave::init();
        Localization::systemLanguage = "English";
        Localization::init();
    }
    ~NotesFixture() override { PlayerSave::forget(); }

    void open(int page = 0) {
        load("NotesBook");
        notes = get<NotesScreen>("Notes");
        notes->GetScrollView()->moveToPosition(page);
        step(90);
    }

    Ref<NotesScreen> notes;
};

}  // namespace hx
