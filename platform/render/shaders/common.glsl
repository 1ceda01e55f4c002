// Helpers shared by the surface shaders.

// Texture scale and offset as VRM stores them: (offset x, offset y, scale x, scale y) in a bottom-left UV
// convention, applied to our top-left UVs.
vec2 TransformUv(vec2 uv, vec4 st) {
    return vec2(uv.x * st.z + st.x, 1.0 - ((1.0 - uv.y) * st.w + st.y));
}

// The shadow map's reach (shadow_reach.frag): the nearest and farthest depth it stores for a tile.
float ShadowReachNearest(vec4 depths) {
    vec2 bytes = floor(depths.rg * 255.0 + 0.5);
    return (bytes.x * 256.0 + bytes.y) / 65535.0;
}
float ShadowReachFarthest(vec4 depths) {
    vec2 bytes = floor(depths.ba * 255.0 + 0.5);
    return (bytes.x * 256.0 + bytes.y) / 65535.0;
}
