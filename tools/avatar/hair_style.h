// The hair style as data: a bob with a fringe, longer locks at the sides and a little tuft on top.
// Each lock starts on the scalp at a direction from the head centre and drapes down over the head
// until its tip height (hair_mesh.h does the draping).
#pragma once

#include <vector>

namespace kelvaro::avatar {

// Each part becomes one hair mesh and one spring group, in this order.
enum class HairPart { Back, Front, Side };

struct LockStyle {
    HairPart part;
    float azimuth;    // degrees around the head: 0 at the face, positive towards the figure's right (+X)
    float rootPolar;  // degrees from the crown where the lock leaves the scalp
    float tipHeight;  // model-space y where the lock ends
    float width;      // metres, at the root
    float thickness;  // metres, at the root
    float flare;      // how much the hanging part spreads outwards
    float curl;       // how far the tip turns in under (positive) or out (negative), 0..1
};

// The locks of the default style, in mesh order within each part.
const std::vector<LockStyle>& DefaultHairStyle();

// A single tuft standing up from the crown and curling forward.
struct TuftStyle {
    float azimuth;    // degrees, as for locks
    float rootPolar;  // degrees from the crown
    float rise;       // metres it climbs above its root
    float reach;      // metres it bends forward
    float width;
    float thickness;
};
const TuftStyle& DefaultTuft();

}  // namespace kelvaro::avatar
