#include "platform/ui/draw/icon_pieces.h"

#include <array>

#include "platform/engine/check.h"

namespace kelvaro::ui {
namespace {

using Kind = IconPiece::Kind;

constexpr IconPiece Line(IconPoint a, IconPoint b, float weight = 1.0f) {
    return {Kind::Line, a, b, 0.0f, weight};
}
constexpr IconPiece Ring(IconPoint centre, float radius) {
    return {Kind::Ring, centre, {}, radius, 1.0f};
}
constexpr IconPiece Frame(IconPoint centre, IconPoint half, float corner) {
    return {Kind::Frame, centre, half, corner, 1.0f};
}
constexpr IconPiece Dot(IconPoint centre, float radius) {
    return {Kind::Dot, centre, {}, radius, 1.0f};
}

// A shaft with an open head, pointing along the unit vector (x, y).
constexpr std::array<IconPiece, 3> Arrow(float x, float y) {
    constexpr float kTip = 0.78f;
    constexpr float kTail = 0.8f;
    constexpr float kHead = 0.5f;
    const IconPoint tip{x * kTip, y * kTip};
    const IconPoint back{tip.x - x * kHead, tip.y - y * kHead};
    return {Line({-x * kTail, -y * kTail}, tip), Line({back.x - y * kHead, back.y + x * kHead}, tip),
            Line({back.x + y * kHead, back.y - x * kHead}, tip)};
}

constexpr float kDiagonal = 0.70710678f;

constexpr auto kArrowUp = Arrow(0.0f, 1.0f);
constexpr auto kArrowDown = Arrow(0.0f, -1.0f);
constexpr auto kArrowLeft = Arrow(-1.0f, 0.0f);
constexpr auto kArrowRight = Arrow(1.0f, 0.0f);
constexpr auto kArrowAway = Arrow(kDiagonal, kDiagonal);
constexpr auto kArrowToward = Arrow(-kDiagonal, -kDiagonal);

// A body with a raised viewfinder, a lens and a flash.
constexpr std::array kCamera{
    Frame({0.0f, -0.12f}, {0.86f, 0.58f}, 0.2f),
    Line({-0.42f, 0.6f}, {-0.12f, 0.6f}, 1.8f),
    Ring({0.0f, -0.12f}, 0.3f),
    Dot({0.56f, 0.24f}, 0.09f),
};

// A round face with two eyes and a smile (an arc in four lines).
constexpr std::array kFace{
    Ring({0.0f, 0.0f}, 0.86f),
    Dot({-0.3f, 0.22f}, 0.11f),
    Dot({0.3f, 0.22f}, 0.11f),
    Line({-0.42f, -0.1f}, {-0.26f, -0.32f}),
    Line({-0.26f, -0.32f}, {0.0f, -0.41f}),
    Line({0.0f, -0.41f}, {0.26f, -0.32f}),
    Line({0.26f, -0.32f}, {0.42f, -0.1f}),
};

// A figure with one arm raised and one knee bent.
constexpr std::array kPose{
    Dot({0.08f, 0.7f}, 0.17f),
    Line({0.04f, 0.38f}, {-0.06f, -0.22f}),
    Line({0.02f, 0.26f}, {-0.5f, 0.62f}),
    Line({0.02f, 0.26f}, {0.58f, 0.06f}),
    Line({-0.06f, -0.22f}, {-0.42f, -0.86f}),
    Line({-0.06f, -0.22f}, {0.34f, -0.46f}),
    Line({0.34f, -0.46f}, {0.42f, -0.88f}),
};

// A round palette with three paints and the thumb hole.
constexpr std::array kPalette{
    Ring({0.0f, 0.0f}, 0.86f),  Dot({-0.4f, 0.3f}, 0.13f),    Dot({0.08f, 0.5f}, 0.13f),
    Dot({0.48f, 0.18f}, 0.13f), Ring({0.14f, -0.42f}, 0.14f),
};

// A wheel with eight square-ended teeth and an axle hole.
constexpr float kToothIn = 0.62f;
constexpr float kToothOut = 0.8f;
constexpr float kToothWeight = 1.8f;
constexpr IconPiece Tooth(float x, float y) {
    return Line({x * kToothIn, y * kToothIn}, {x * kToothOut, y * kToothOut}, kToothWeight);
}
constexpr std::array kGear{
    Ring({0.0f, 0.0f}, 0.56f), Ring({0.0f, 0.0f}, 0.2f),
    Tooth(1.0f, 0.0f),         Tooth(kDiagonal, kDiagonal),
    Tooth(0.0f, 1.0f),         Tooth(-kDiagonal, kDiagonal),
    Tooth(-1.0f, 0.0f),        Tooth(-kDiagonal, -kDiagonal),
    Tooth(0.0f, -1.0f),        Tooth(kDiagonal, -kDiagonal),
};

}  // namespace

std::span<const IconPiece> IconPieces(IconShape shape) {
    switch (shape) {
        case IconShape::ArrowUp:
            return kArrowUp;
        case IconShape::ArrowDown:
            return kArrowDown;
        case IconShape::ArrowLeft:
            return kArrowLeft;
        case IconShape::ArrowRight:
            return kArrowRight;
        case IconShape::ArrowAway:
            return kArrowAway;
        case IconShape::ArrowToward:
            return kArrowToward;
        case IconShape::Camera:
            return kCamera;
        case IconShape::Face:
            return kFace;
        case IconShape::Pose:
            return kPose;
        case IconShape::Palette:
            return kPalette;
        case IconShape::Gear:
            return kGear;
    }
    KELVARO_CHECK(false, "an icon shape outside the set");
    return {};
}

}  // namespace kelvaro::ui
