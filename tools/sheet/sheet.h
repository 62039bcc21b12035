#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/render/camera.h"

namespace talvik::sheet {

struct options {
    std::string out = "sheet.png";
    ivec2 size{1280, 720};  // of the whole sheet
    int columns = 0;        // 0 picks what fits best
    int samples = 4;
    int frames = 0;  // to run before each picture
    float hour = 11;
    float clouds = 0.3f;
    float fogginess = 0;
    bool no_shadows = false;
};

// A state of the body's controller, held still.
struct clip_pose {
    std::string state;
    float time = 0;  // 0..1
    int layer = 0;
    TALVIK_RECORD(state, time, layer);
};

// One picture of a subject on a plain floor. docs/contact-sheets.md explains the fields.
struct cell {
    std::string label;
    json object;
    std::vector<json> wear;
    std::string hold;  // an item's id, for an object that has `cs_clothes`
    std::vector<clip_pose> clips;
    float yaw = 25;    // degrees round the subject; 0 is its front
    float pitch = 12;  // degrees above it
    std::optional<vec3> at;
    std::optional<float> height;  // m that the picture spans
    std::optional<int> frames;
    TALVIK_RECORD(label, object, wear, hold, clips, yaw, pitch, at, height, frames);
};

// Lays pictures out in rows, each with its label.
class grid {
public:
    // `aspect` is the shape that suits a picture best.
    grid(const options& chosen, int count, float aspect);

    ivec2 cell_size() const { return cell_size_; }
    void add(const image& picture, const std::string& label);
    // Empties the scene, which it needs for the labels.
    void save();

private:
    ivec2 corner_of(int index) const { return cell_size_ * ivec2{index % columns_, index / columns_}; }

    std::string file_;
    int columns_ = 1;
    ivec2 cell_size_;
    image sheet_;
    std::vector<std::string> labels_;
};

// A sky as the options have it, and a camera.
ref<camera> set_up_view(const options& chosen);

// Each strip is a state of the body's controller, or several joined by "+", of which the last one runs. An item's
// id among them is put in her hand.
std::vector<cell> clip_cells(const std::vector<std::string>& strips, int frames, cell framing);
// Each catalogue item whose id has one of the prefixes, worn or held; "roster" is the six named women.
std::vector<cell> worn_cells(const std::vector<std::string>& prefixes, const cell& framing);
void draw_cells(const std::vector<cell>& cells, const options& chosen, float aspect);
// Each camera is "x,y,z,pitch,yaw" and, if wanted, a field of view.
void draw_level(const std::string& name, const std::vector<std::string>& cameras, const options& chosen);

}  // namespace talvik::sheet
