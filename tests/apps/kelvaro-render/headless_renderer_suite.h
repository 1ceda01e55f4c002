// A test suite base that draws as kelvaro-render does: one headless GL context and one low-quality scene
// renderer, made once for the suite's tests and dropped after them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/host/headless_gl_context.h"
#include "platform/render/scene_renderer.h"

namespace kelvaro::render_app {

class HeadlessRendererSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto context = host::HeadlessGlContext::Create();
        ASSERT_TRUE(context.has_value()) << context.error().message;
        context_ = std::move(context.value());
        auto renderer =
            render::SceneRenderer::Create(render::RendererSettings::ForQuality(render::RenderQuality::Low));
        ASSERT_TRUE(renderer.has_value()) << renderer.error().message;
        renderer_ = std::move(renderer.value());
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        context_.reset();
    }

    inline static std::unique_ptr<host::HeadlessGlContext> context_;
    inline static std::unique_ptr<render::SceneRenderer> renderer_;
};

}  // namespace kelvaro::render_app
