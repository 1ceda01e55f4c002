#include "tools/avatar/avatar_builder.h"

#include <map>
#include <utility>

#include "tools/avatar/body_mesh.h"
#include "tools/avatar/body_proportions.h"
#include "tools/avatar/body_texture.h"
#include "tools/avatar/face_expressions.h"
#include "tools/avatar/face_mesh.h"
#include "tools/avatar/face_textures.h"
#include "tools/avatar/hair_mesh.h"
#include "tools/avatar/hair_texture.h"
#include "tools/avatar/head_shape.h"
#include "tools/avatar/palette.h"
#include "tools/avatar/thumbnail.h"

namespace kelvaro::avatar {

namespace {

using ImagePtr = std::shared_ptr<const Image>;

// Adds textures to the document. The default avatar shares one texture among the materials that use
// the same picture; the large one gives every material its own, as heavy real avatars have.
class TextureTable {
public:
    TextureTable(AvatarDocument& document, bool onePerMaterial)
        : document_(document), onePerMaterial_(onePerMaterial) {}

    // Pictures are matched by address, not by name or content, so in shared mode a repeated
    // picture returns the first index and the new name is dropped. The addresses stay unique
    // because the document's texture entries keep the pictures alive.
    int Use(const std::string& name, const ImagePtr& image) {
        if (!onePerMaterial_) {
            const auto found = shared_.find(image.get());
            if (found != shared_.end()) return found->second;
        }
        document_.textures.push_back({name, image});
        const int index = static_cast<int>(document_.textures.size()) - 1;
        shared_.emplace(image.get(), index);
        return index;
    }

private:
    AvatarDocument& document_;
    bool onePerMaterial_;
    std::map<const Image*, int> shared_;
};

struct Pictures {
    ImagePtr faceSkin, eyeWhite, iris, eyeline, brow, mouth, body, bodyShade, hair;
};

Pictures PaintPictures(JobPool& jobs, const HeadShape& head, int scale) {
    const auto share = [](Image image) { return std::make_shared<const Image>(std::move(image)); };
    return {share(PaintHeadSkin(jobs, head, scale)),
            share(PaintEyeWhite(jobs, scale)),
            share(PaintIris(jobs, scale)),
            share(PaintEyeline(jobs, scale)),
            share(PaintBrow(jobs, scale)),
            share(PaintMouth(jobs, scale)),
            share(PaintBodyTexture(jobs, scale, false)),
            share(PaintBodyTexture(jobs, scale, true)),
            share(PaintHairTexture(jobs, scale))};
}

struct Materials {
    FaceMaterials face;
    BodyMaterials body;
    HairMaterials hair;
};

// Fills the document's material list and returns the indices for the mesh builders. The thirteen
// materials use nine pictures: in shared mode that gives nine textures, while one per material
// gives 21, two for each of the eight shaded materials and one for each of the five features.
Materials AddMaterials(AvatarDocument& document, TextureTable& textures, const Pictures& pictures) {
    const auto add = [&](ToonMaterial material) {
        document.materials.push_back(std::move(material));
        return static_cast<int>(document.materials.size()) - 1;
    };
    // Drawn features: not shaded, no outline.
    const auto feature = [&](const std::string& name, const ImagePtr& image, AlphaMode alpha, int queue) {
        ToonMaterial m;
        m.name = name;
        m.mainTexture = textures.Use(name, image);
        m.shadeColor = palette::kFeatureShade;
        m.alpha = alpha;
        m.renderQueueOffset = queue;
        return add(m);
    };
    // In shared mode a null `shadeImage` makes both lookups return the same index; with a texture
    // per material it adds a second entry for the same picture.
    const auto shaded = [&](const std::string& name, const ImagePtr& image, const ImagePtr& shadeImage,
                            Color shade, float outline, Color outlineColor, bool doubleSided) {
        ToonMaterial m;
        m.name = name;
        m.mainTexture = textures.Use(name, image);
        // Without a shade picture of its own, the material shades the main one (tinted by its colour).
        m.shadeTexture = textures.Use(name + "_Shade", shadeImage ? shadeImage : image);
        m.shadeColor = shade;
        m.outlineWidth = outline;
        m.outlineColor = outlineColor;
        m.doubleSided = doubleSided;
        return add(m);
    };
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    Materials result;
    result.face.skin = shaded("F00_000_00_Face_00_SKIN", pictures.faceSkin, nullptr, palette::kSkinShade,
                              0.10f, palette::kSkinOutline, false);
    // The face stays lit over most of its surface, as VRoid faces do; the eye openings are cut out.
    document.materials[result.face.skin].shadeShift = -0.3f;
    document.materials[result.face.skin].alpha = AlphaMode::Cutout;
    // The two opaque features share queue offset 0, and the three transparent ones take 1, 2 and
    // 3, so that their order among themselves is fixed: iris, brow, eyeline.
    result.face.eyeWhite = feature("F00_000_00_EyeWhite_00_EYE", pictures.eyeWhite, AlphaMode::Opaque, 0);
    result.face.mouth = feature("F00_000_00_FaceMouth_00_FACE", pictures.mouth, AlphaMode::Opaque, 0);
    result.face.iris = feature("F00_000_00_EyeIris_00_EYE", pictures.iris, AlphaMode::Transparent, 1);
    result.face.brow = feature("F00_000_00_FaceBrow_00_FACE", pictures.brow, AlphaMode::Transparent, 2);
    result.face.eyeline =
        feature("F00_000_00_FaceEyeline_00_FACE", pictures.eyeline, AlphaMode::Transparent, 3);
    // The body texture holds skin and clothes, so its shade colours come from a matching shade texture.
    result.body.skin = shaded("F00_000_00_Body_00_SKIN", pictures.body, pictures.bodyShade, white, 0.12f,
                              palette::kClothOutline, false);
    result.body.skirt = shaded("F00_001_01_Bottoms_01_CLOTH", pictures.body, pictures.bodyShade, white, 0.12f,
                               palette::kClothOutline, true);
    result.body.shoes = shaded("F00_001_01_Shoes_01_CLOTH", pictures.body, pictures.bodyShade, white, 0.10f,
                               palette::kClothOutline, false);
    result.body.ribbon = shaded("F00_001_01_Accessory_Ribbon_01_CLOTH", pictures.body, pictures.bodyShade,
                                white, 0.06f, palette::kClothOutline, false);
    result.hair.back = shaded("F00_000_HairBack_00_HAIR", pictures.hair, nullptr, palette::kHairShadeColor,
                              0.14f, palette::kHairOutline, false);
    result.hair.front = shaded("F00_000_Hair_00_HAIR", pictures.hair, nullptr, palette::kHairShadeColor,
                               0.14f, palette::kHairOutline, false);
    result.hair.side = shaded("F00_000_HairSide_00_HAIR", pictures.hair, nullptr, palette::kHairShadeColor,
                              0.14f, palette::kHairOutline, false);
    return result;
}

int AddMesh(AvatarDocument& document, Mesh mesh) {
    document.meshes.push_back(std::move(mesh));
    return static_cast<int>(document.meshes.size()) - 1;
}

// Without a head bone, everything on the head hangs from the neck.
void RemoveHeadBone(AvatarDocument& document) {
    Skeleton& skeleton = document.skeleton;
    const int head = skeleton.Require("J_Bip_C_Head");
    // The merge renumbers the bones, so the head's index and its distance from the parent must be
    // read first; everything that holds an old index is then translated through `newIndexOf`.
    const glm::vec3 headToNeck = skeleton[head].position - skeleton[skeleton[head].parent].position;
    const std::vector<int> newIndexOf = skeleton.MergeIntoParent(head);
    for (Mesh& mesh : document.meshes) {
        for (Primitive& primitive : mesh.primitives) {
            for (Vertex& vertex : primitive.vertices)
                vertex.influences = RemapBones(vertex.influences, newIndexOf);
        }
    }
    for (SpringGroup& group : document.vrm.springs) {
        for (int& bone : group.rootBones) bone = newIndexOf[bone];
    }
    for (ColliderGroup& group : document.vrm.colliders) {
        // `head` is an old index, so this comparison has to come before the group's bone is
        // renumbered. A sphere's offset is relative to its bone: with the neck at height 1.2 and
        // the head at 1.3, an offset of 0.05 becomes 0.15 and the sphere stays at 1.35.
        if (group.bone == head) {
            for (SphereCollider& sphere : group.spheres) sphere.offset += headToNeck;
        }
        group.bone = newIndexOf[group.bone];
    }
}

}  // namespace

AvatarDocument BuildAvatar(JobPool& jobs, const AvatarOptions& options) {
    const float density = options.large ? 1.5f : 1.0f;
    const int textureScale = options.large ? 2 : 1;
    const HeadShape head;

    AvatarDocument document;
    document.hasVrm = !options.noVrmExtension;
    document.vrm.title = options.title.empty() ? "Kelvaro" : options.title;
    document.vrm.author = options.author.empty() ? "Kelvaro" : options.author;
    document.vrm.lookAt = !options.noGaze;
    document.skeleton = BuildHumanoidSkeleton(EyeballCentre(head, -1.0f));
    document.vrm.colliders = BuildHairColliders(document.skeleton);

    TextureTable textures(document, options.large);
    const Pictures pictures = PaintPictures(jobs, head, textureScale);
    const Materials materials = AddMaterials(document, textures, pictures);

    Mesh body{"Body", "Body.baked", BuildBodyPrimitives(document.skeleton, materials.body, density), {}};
    const FaceBones faceBones{document.skeleton.Require("J_Bip_C_Head"),
                              document.skeleton.Require("J_Adj_L_FaceEye"),
                              document.skeleton.Require("J_Adj_R_FaceEye")};
    // The face keeps its own mesh with blend shapes unless the options take its node away; then the
    // head is drawn by the body, without blend shapes.
    const bool faceMeshOnNode = !options.noFace && (!options.faceWithoutMesh || options.faceNodeBaked);
    if (options.faceWithoutMesh) document.sceneNodes.push_back({"Face", -1, {}});
    if (faceMeshOnNode) {
        const std::vector<NamedFaceShape> shapes = FaceExpressions(options.family);
        Mesh face{options.faceNodeBaked ? "Face.baked" : "Face",
                  "Face.baked",
                  BuildFacePrimitives(jobs, head, materials.face, faceBones, density, shapes),
                  {}};
        for (const NamedFaceShape& shape : shapes) face.morphNames.push_back(shape.name);
        document.vrm.faceMesh = AddMesh(document, std::move(face));
        document.vrm.blendShapePrefix = BlendShapePrefix(options.family);
        document.sceneNodes.push_back({document.meshes.back().nodeName, document.vrm.faceMesh, {}});
    } else {
        for (Primitive& primitive : BuildFacePrimitives(jobs, head, materials.face, faceBones, density, {})) {
            body.primitives.push_back(std::move(primitive));
        }
    }
    document.sceneNodes.push_back({"Body", AddMesh(document, std::move(body)), {}});

    // The fringe only meets the head; side and back hair also fall past the neck, chest and arms.
    const HairColliders hairColliders{
        {kHeadCollider},
        {kHeadCollider, kNeckCollider, kLeftArmCollider, kRightArmCollider},
        {kHeadCollider, kNeckCollider, kUpperChestCollider, kLeftArmCollider, kRightArmCollider}};
    Hair hair = BuildHair(document.skeleton, head, materials.hair, hairColliders, density);
    SceneNode hairs{"Hairs", -1, {}};
    for (Mesh& mesh : hair.meshes) {
        const std::string name = mesh.nodeName;
        hairs.children.push_back({name, AddMesh(document, std::move(mesh)), {}});
    }
    document.sceneNodes.push_back(std::move(hairs));
    document.sceneNodes.push_back({"secondary", -1, {}});
    document.vrm.springs = std::move(hair.springs);

    if (options.noGaze) {
        for (const char* eye : {"leftEye", "rightEye"}) {
            const int bone = document.skeleton.FindHuman(eye);
            if (bone >= 0) document.skeleton.ClearHumanBone(bone);
        }
    }
    ReshapeBody(document, options.body);
    if (options.noHeadBone) RemoveHeadBone(document);
    if (!options.noThumbnail) {
        document.thumbnailTexture =
            textures.Use("Thumbnail", std::make_shared<const Image>(RenderThumbnail(document)));
    }
    return document;
}

}  // namespace kelvaro::avatar
