// Plays a scenario on a running application as a user would: every touch goes through the input state
// and the interface's event system, never by calling a control's handlers.
//
// The jobs started in a frame's input stage (a picked file being parsed) end within that stage, so a run
// is the same on any machine. The run starts with one frame, in which the scene starts. Then, step by step:
//   click        finger down on the control's centre, a frame, finger up, a frame;
//   setSlider    the same at the point of the slider's track that stands for the value;
//   setToggle    a click on the toggle when it is not already in the wanted state;
//   tap, drag, pinch   fingers down, moved a little each frame, up (a frame after each change);
//   pickFile / cancelPicker   waits (up to 10 s of frames) for the file picker to open, answers it, and
//                runs a frame so that the answer arrives;
//   wait, waitUntilHidden     runs frames;
//   capture      draws the current frame and writes it as a PNG file (folders are made as needed).
// A step that names a control which does not exist, is hidden, is not interactable or is covered fails
// the run; so does a picker that never opens, a control still shown after waitUntilHidden's frames, a
// slider value outside its range, and a picture that cannot be drawn or written. The first failure ends
// the run with a message naming the step.
#pragma once

#include <filesystem>
#include <vector>

#include "app/scenario/scenario.h"
#include "app/scene/app_runtime.h"
#include "app/scene/scene_result.h"
#include "platform/os/scripted_file_picker.h"

namespace kelvaro {

struct ScenarioReport {
    int framesRun = 0;
    std::vector<std::filesystem::path> pictures;  // in the order they were written
};

// The runtime must have been made with `picker`.
SceneResult<ScenarioReport> RunScenario(const Scenario& scenario, AppRuntime& runtime,
                                        ScriptedFilePicker& picker);

}  // namespace kelvaro
