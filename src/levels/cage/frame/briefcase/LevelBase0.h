/*
 * Binds the objects of a briefcase scene to static handles, registering each under its path in
 * `initLevel`. The handles are empty until that has run, and as statics they are one set shared by
 * all users of the struct.
 */
#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// An older binding of a briefcase scene, whose jars stood in the case itself and whose scrolls lay in its lid. No
/// scene of the game is laid out so, and nothing binds it.
struct LevelBase0 : LevelBase {
    static inline Ref<Element> empBrief;
    static inline Ref<Element> Briefcase;
    static inline Ref<Element> empDragonTooth;
    static inline Ref<Element> dragonTooth;
    static inline Ref<Element> Cylinder;
    static inline Ref<Element> scrollFlat_0;
    static inline Ref<Element> scrollFlat_1;
    static inline Ref<Element> scrollFlat_2;
    static inline Ref<Element> butterflyDust;
    static inline Ref<Element> empMermaid;
    static inline Ref<Element> empSalamander;
    static inline Ref<Element> salamanderSkin;
    static inline Ref<Element> Police;
    static inline Ref<Element> Empty;
    static inline Ref<Element> AnotherBook;
    static inline Ref<Element> Circle;
    static inline ElementList scrollFlat_List;

    // Paths are written out in full, so renaming a parent in the scene means changing every path
    // through it: `empBrief/Briefcase` is part of all but the first and the last three.
    static void initLevel() {
        empBrief = registerElement("empBrief");
        Briefcase = registerElement("empBrief/Briefcase");
        empDragonTooth = registerElement("empBrief/Briefcase/empDragonTooth");
        dragonTooth = registerElement("empBrief/Briefcase/empDragonTooth/dragonTooth");
        // The `.001` belongs to the object's name in the path and has to match it.
        Cylinder = registerElement("empBrief/Briefcase/Briefcase.001/Cylinder");
        scrollFlat_0 = registerElement("empBrief/Briefcase/Briefcase.001/scrollFlat_0");
        scrollFlat_1 = registerElement("empBrief/Briefcase/Briefcase.001/scrollFlat_1");
        scrollFlat_2 = registerElement("empBrief/Briefcase/Briefcase.001/scrollFlat_2");
        butterflyDust = registerElement("empBrief/Briefcase/Empty.001/butterflyDust");
        empMermaid = registerElement("empBrief/Briefcase/empMermaid");
        empSalamander = registerElement("empBrief/Briefcase/empSalamander");
        salamanderSkin = registerElement("empBrief/Briefcase/empSalamander/salamanderSkin");
        Police = registerElement("empBrief/Briefcase/Police");
        // These three are registered by bare name, outside `empBrief`.
        Empty = registerElement("Empty");
        AnotherBook = registerElement("AnotherBook");
        Circle = registerElement("Circle");
        // Filled last, because the list takes what the three handles hold at this moment; any
        // earlier it would get empty ones.
        scrollFlat_List = {scrollFlat_0, scrollFlat_1, scrollFlat_2};
    }
};

}  // namespace hx
