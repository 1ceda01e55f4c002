// Vertex deformation on the GPU: blend shapes, then skinning.
//
// Blend-shape deltas live in an RGB32F texture, two texels per vertex per shape (position delta, normal
// delta), read by the vertex's index. Joint matrices live in an RGBA32F texture, four texels (columns) per
// joint. Both textures wrap their texels row by row.

#define MAX_ACTIVE_MORPHS 32

uniform highp sampler2D uMorphTargets;
uniform int uMorphVertexCount;
uniform int uActiveMorphCount;
uniform int uMorphIndex[MAX_ACTIVE_MORPHS];
uniform float uMorphWeight[MAX_ACTIVE_MORPHS];  // 0-1

uniform highp sampler2D uJointMatrices;
uniform bool uSkinned;

vec4 FetchTexel(highp sampler2D table, int index) {
    int width = textureSize(table, 0).x;
    return texelFetch(table, ivec2(index % width, index / width), 0);
}

mat4 JointMatrix(uint joint) {
    int first = int(joint) * 4;
    return mat4(FetchTexel(uJointMatrices, first), FetchTexel(uJointMatrices, first + 1),
                FetchTexel(uJointMatrices, first + 2), FetchTexel(uJointMatrices, first + 3));
}

// The tangent turns with the skin as the normal does; blend shapes leave it as it is.
void Deform(inout vec3 position, inout vec3 normal, inout vec3 tangent, uvec4 joints, vec4 weights) {
    for (int i = 0; i < uActiveMorphCount; ++i) {
        int texel = (uMorphIndex[i] * uMorphVertexCount + gl_VertexID) * 2;
        position += uMorphWeight[i] * FetchTexel(uMorphTargets, texel).xyz;
        normal += uMorphWeight[i] * FetchTexel(uMorphTargets, texel + 1).xyz;
    }
    if (uSkinned) {
        mat4 skin = weights.x * JointMatrix(joints.x) + weights.y * JointMatrix(joints.y) +
                    weights.z * JointMatrix(joints.z) + weights.w * JointMatrix(joints.w);
        position = (skin * vec4(position, 1.0)).xyz;
        normal = mat3(skin) * normal;
        tangent = mat3(skin) * tangent;
    }
}
