// The avatar's colours in one place (sRGB), so textures and material shade colours agree.
#pragma once

#include "tools/avatar/image.h"

namespace kelvaro::avatar::palette {

// Fixed colour constants in three groups: surface colours, multipliers for the shaded side, and
// outline colours. They are inline, so all files that include them share one object per colour.
inline const Color kSkin = Hex(0xFFEAE0);
inline const Color kBlush = Hex(0xFF9C9C);
inline const Color kSkinLine = Hex(0xE8A898);

inline const Color kHair = Hex(0x7C5040);
// From dark to light the hair tones run kHairDeep, kHair, kHairTip, kHairShine, in all three
// channels.
inline const Color kHairDeep = Hex(0x5A382C);
inline const Color kHairShine = Hex(0xC0947A);
inline const Color kHairTip = Hex(0x95644C);
inline const Color kBrow = Hex(0x5C3B30);
inline const Color kLash = Hex(0x2C1C1E);
inline const Color kLashSoft = Hex(0x6E4A44);

inline const Color kEyeWhite = Hex(0xFCFCFF);
inline const Color kEyeShadow = Hex(0xC8CBE0);
inline const Color kIrisDeep = Hex(0x1B2F55);
inline const Color kIrisMiddle = Hex(0x2F6A9E);
inline const Color kIrisLight = Hex(0x72C6EA);
// Darker than kIrisDeep in each channel, so the pupil stands out from the darkest iris tone.
inline const Color kPupil = Hex(0x0F1830);

inline const Color kMouth = Hex(0xA9454F);
inline const Color kMouthEdge = Hex(0x6C2A31);
inline const Color kTongue = Hex(0xEA8E96);
inline const Color kTeeth = Hex(0xFFFFFF);

inline const Color kBlouse = Hex(0xF7F7FA);
inline const Color kNavy = Hex(0x2C3659);
inline const Color kStripe = Hex(0xF4F4F6);
inline const Color kRibbon = Hex(0xD93A4B);
inline const Color kSkirt = Hex(0x323C60);
inline const Color kSock = Hex(0x272C44);
inline const Color kShoe = Hex(0x5E3629);
inline const Color kSole = Hex(0x2E221E);

// Shade colours multiply the texture where the surface turns from the light.
inline const Color kSkinShade = Hex(0xF5C9C0);
// Red is scaled by 185/255, about 0.73, and blue by 214/255, about 0.84, so cloth turns cooler as
// it darkens.
inline const Color kClothShade = Hex(0xB9BED6);
inline const Color kHairShadeColor = Hex(0xB08A8A);
// White is the neutral multiplier: the texture keeps its own colour on the shaded side.
inline const Color kFeatureShade = Hex(0xFFFFFF);

// Outline colours.
inline const Color kSkinOutline = Hex(0x6E4640);
// Darker in each channel than kNavy, kSkirt and kSock, so the line still shows against them.
inline const Color kClothOutline = Hex(0x262A3C);
inline const Color kHairOutline = Hex(0x3A2420);

}  // namespace kelvaro::avatar::palette
