#include "app/face/face_expression_driver.h"

#include <string_view>

#include "app/face/cheek_blush.h"
#include "platform/engine/log.h"

namespace kelvaro {
namespace {

// The index of the shape with exactly this name, or −1 (also when there is no mesh).
std::int32_t FindShape(const render::SkinnedMeshRenderer* renderer, std::string_view name) {
    if (renderer == nullptr || renderer->mesh == nullptr) return -1;
    return renderer->mesh->GetBlendShapeIndex(name);
}

void SetWeight(const Ref<render::SkinnedMeshRenderer>& renderer, std::int32_t index, float weight) {
    if (index < 0 || !renderer) return;
    renderer->SetBlendShapeWeight(index, weight);
}

render::SkinnedMeshRenderer* BlushMeshOf(const GameObject& blush, std::string_view name) {
    const GameObject* side = blush.FindChild(name);
    return side != nullptr ? side->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
}

}  // namespace

FaceExpressionDriver::FirstNames FaceExpressionDriver::DefaultFirstNames() {
    FirstNames names;
    for (const FaceChannel channel : kFaceChannels) {
        names[Index(channel)] = FaceShapeName(channel, FaceShapeFamily::PrefixedFace00);
    }
    return names;
}

FaceExpressionDriver::FaceExpressionDriver(OptionalRef<render::SkinnedMeshRenderer> faceMesh,
                                           const FirstNames& firstNames)
    : faceMesh_(faceMesh.Get()) {
    const render::SkinnedMeshRenderer* face = faceMesh_.Get();
    for (const FaceChannel channel : kFaceChannels) {
        std::int32_t found = FindShape(face, firstNames[Index(channel)]);
        if (found == -1) found = FindShape(face, FaceShapeName(channel, FaceShapeFamily::Bare));
        if (found == -1) found = FindShape(face, FaceShapeName(channel, FaceShapeFamily::PrefixedFace));
        faceIndices_[Index(channel)] = found;
    }
    blushIndices_.fill(-1);
}

void FaceExpressionDriver::AttachBlush(const GameObject& blush) {
    render::SkinnedMeshRenderer* right = BlushMeshOf(blush, kCheekBlushRightName);
    rightBlush_ = right;
    leftBlush_ = BlushMeshOf(blush, kCheekBlushLeftName);
    if (right == nullptr || !leftBlush_) {
        LogWarning("FaceExpressionDriver on " + gameObject().name() +
                   ": a cheek-blush object has no skinned mesh, so that blush is not driven");
    }
    for (const BlushChannel channel : kBlushChannels) {
        blushIndices_[Index(channel)] = FindShape(right, BlushShapeName(channel));
    }
}

void FaceExpressionDriver::SetChannel(FaceChannel channel, float weight) {
    SetWeight(faceMesh_, ShapeIndex(channel), weight);
}

void FaceExpressionDriver::SetBlushVisibility(float weight) {
    WriteBlush({BlushChannel::Front, BlushChannel::Front}, weight);
}

void FaceExpressionDriver::SlideBlushSideways(float weight) {
    WriteSigned({BlushChannel::Right, BlushChannel::Left}, {BlushChannel::Left, BlushChannel::Right}, weight);
}

void FaceExpressionDriver::SlideBlushUpDown(float weight) {
    WriteSigned({BlushChannel::Up, BlushChannel::Up}, {BlushChannel::Down, BlushChannel::Down}, weight);
}

void FaceExpressionDriver::ScaleBlush(float weight) {
    WriteSigned({BlushChannel::Big, BlushChannel::Big}, {BlushChannel::Small, BlushChannel::Small}, weight);
}

void FaceExpressionDriver::WriteBlush(MirroredPair channels, float weight) {
    SetWeight(rightBlush_, ShapeIndex(channels.right), weight);
    SetWeight(leftBlush_, ShapeIndex(channels.left), weight);
}

void FaceExpressionDriver::WriteSigned(MirroredPair positive, MirroredPair negative, float weight) {
    if (weight > 0.0f) {
        WriteBlush(positive, weight);
    } else if (weight < 0.0f) {
        WriteBlush(negative, -weight);
    }
}

}  // namespace kelvaro
