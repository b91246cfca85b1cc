// Face level 1002 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
#include <vector>

#include "LevelBase1002.h"
#include "engine/math/Math.h"
#include "game/LevelDelegates.h"

namespace hx {

class Level1002 : public LevelBase1002 {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}

private:
    // What the face tracker would follow: the weights of eight expressions, the face's heading, and the motion of the
    // parts that they drive. Nothing reads them yet.
    static inline Quat landscapeToPortrait{};
    static inline float jawOpen = 0, leftSmile = 0, rightSmile = 0, leftBlink = 0, rightBlink = 0, leftEyebrow = 0,
                        rightEyebrow = 0, cheekPuff = 0;
    static inline Vec3 faceForward{0};
    static inline float headLeverVelocity = 0, leftSmileVelocity = 0, rightSmileVelocity = 0;
    static inline int labCurrent = 0;
    static inline Vec3 labVelocity{0};
    static inline std::vector<Vec3> labSolution;
    static inline float mouthVelocity = 0;
    static inline float faceDetectorTimer = 0;
    static inline float faceDetectorTime = 1;
    static inline float hootLeftEyebrowVelocity = 0, hootRightEyebrowVelocity = 0, hootJawTopVelocity = 0,
                        hootJawBotVelocity = 0, hootHeadVelocity = 0;
    static inline float doorWideVelocity = 0;
    static inline bool faceVisible = false;
};

HX_LEVEL(Level1002)

}  // namespace hx
