// Helpers shared by the surface shaders.

// Texture scale and offset as VRM stores them: (offset x, offset y, scale x, scale y) in a bottom-left UV
// convention, applied to our top-left UVs.
vec2 TransformUv(vec2 uv, vec4 st) {
    return vec2(uv.x * st.z + st.x, 1.0 - ((1.0 - uv.y) * st.w + st.y));
}
