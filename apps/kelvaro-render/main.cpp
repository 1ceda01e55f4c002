// kelvaro-render: photographs avatars on the studio stage, headless, into a PNG file; or, with
// --scenario FILE, plays a scenario on the application and writes the pictures it asks for
// (app/scenario/scenario_command.h, docs/scenarios.md).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/scenario/scenario_command.h"
#include "apps/kelvaro-render/avatar_staging.h"
#include "apps/kelvaro-render/render_options.h"
#include "apps/kelvaro-render/studio.h"
#include "platform/engine/job_pool.h"
#include "platform/host/headless_gl_context.h"
#include "platform/render/png_writer.h"
#include "platform/render/scene_renderer.h"

namespace {

// Returns the status so that callers can report and leave in one statement; 1 means the work
// failed, while a bad command line gives 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvaro-render: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvaro;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--scenario") != arguments.end()) {
        return RunScenarioCommand(arguments, std::cerr);
    }
    const auto parsed = render_app::ParseRenderOptions(arguments);
    if (!parsed.options) {
        const bool askedForHelp = parsed.message == render_app::UsageText();
        if (!askedForHelp) std::fprintf(stderr, "%s\n", parsed.message.c_str());
        std::fprintf(askedForHelp ? stdout : stderr, "%sor, to play a scenario on the application:\n%s",
                     render_app::UsageText().c_str(), ScenarioUsageText());
        return askedForHelp ? 0 : 2;
    }
    const render_app::RenderOptions& options = *parsed.options;

    render_app::StagePose pose;
    if (options.pose) {
        if (auto error = render_app::ReadPose(*options.pose, pose); !error.empty()) return Fail(error);
    }
    auto context = host::HeadlessGlContext::Create();
    if (!context) return Fail(context.error().message);
    auto renderer = render::SceneRenderer::Create(render::RendererSettings::ForQuality(options.quality));
    if (!renderer) return Fail(renderer.error().message);

    JobPool jobs;
    Scene scene;
    render::Camera& camera = render_app::BuildStudio(scene, options.background);
    std::vector<render_app::StagedAvatar> avatars(options.avatars.size());
    for (size_t i = 0; i < avatars.size(); ++i) {
        if (auto error = render_app::LoadAvatar(scene, jobs, options.avatars[i], avatars[i]);
            !error.empty()) {
            return Fail(error);
        }
        if (options.pose && !render_app::ApplyPose(avatars[i], pose)) {
            std::fprintf(stderr,
                         "kelvaro-render: %s has no humanoid skeleton; it keeps the pose it was made in\n",
                         options.avatars[i].c_str());
        }
    }
    if (options.exportVrma) {
        if (auto error = render_app::ExportPose(avatars.front(), *options.exportVrma); !error.empty()) {
            return Fail(error);
        }
    }
    const render::Bounds box = render_app::StandInRow(avatars);
    render_app::PlaceFloorUnder(scene, avatars, box);
    render_app::FrameBounds(camera, box, float(options.width) / float(options.height));

    if (auto status = renderer.value()->Render(scene, camera, options.width, options.height); !status) {
        return Fail(status.error().message);
    }
    auto picture = renderer.value()->ReadFrame();
    if (!picture) return Fail(picture.error().message);
    auto png = render::EncodePng(picture.value());
    if (!png) return Fail(png.error().message);
    std::ofstream file(options.out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    if (!file.flush()) return Fail("cannot write " + options.out);
    return 0;
}
