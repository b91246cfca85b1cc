// The rules of two boxes that differ only in the row from which their plaque is drawn. The rules take row 0.
#include "LevelBase988.h"
#include "LevelBase989.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/PressSequence.h"

namespace hx {

template <class Level, class Base>
class OrderBox : public BoxLevel<Level, Base> {
public:
    BoxPuzzles processPuzzles() { return {order.process(), first.process(), second.process()}; }

private:
    /// Buttons without lights.
    static ButtonGroups bare(const ElementList& buttons) {
        ButtonGroups groups;
        for (const Ref<Element>& button : buttons) groups.emplace_back(button, ElementList{});
        return groups;
    }

    PressSequence order{{.buttons = bare(Base::ButtonList), .order = Base::orders[0]}};
    PressSequence first{{.buttons = bare({Base::Single1}), .order = {0}}};
    PressSequence second{{.buttons = bare({Base::Single2}), .order = {0}}};
};

class Level988 : public OrderBox<Level988, LevelBase988> {};
class Level989 : public OrderBox<Level989, LevelBase989> {};

HX_LEVEL(Level988)
HX_LEVEL(Level989)

}  // namespace hx
