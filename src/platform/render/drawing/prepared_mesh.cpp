#include "platform/render/drawing/prepared_mesh.h"

#include <atomic>
#include <future>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/render/device/commands.h"
#include "platform/render/drawing/clumps.h"
#include "platform/render/drawing/simplify.h"
#include "platform/scene/loop.h"
#include "platform/storage/assets.h"

namespace talvik {
namespace {

// A part is cut in two while it is larger than both of these.
constexpr float piece_width = 12;  // m
constexpr size_t piece_triangles = 600;
constexpr float flat_height = 0.4f;  // m

using triangle = std::array<uint32_t, 3>;

std::unordered_map<const mesh_data*, std::shared_ptr<prepared_mesh>> prepared;
std::vector<std::shared_ptr<prepared_mesh>> waiting;

// All the meshes of a model, prepared on other threads before any renderer asks for one. Those threads give way to
// the rest of the game, and whoever wants the meshes before they are done takes what is left to do.
struct prepared_ahead {
    struct work {
        std::vector<std::shared_ptr<prepared_mesh>> meshes;
        std::atomic<size_t> next = 0;
        std::atomic<size_t> left = 0;

        void help();
    };

    std::string name;
    std::shared_future<asset<model>> source;
    std::shared_future<std::shared_ptr<work>> listed;  // once the model is decoded
};
std::vector<prepared_ahead> ahead;

// A level change forgets the models of levels, and the level that it leads to would then decode its own again, whose
// meshes are none of those prepared: such as the boot level's, on the way to the title.
const loop_hook keeping_models_ahead{phase::level_unloaded, [] {
                                         for (const prepared_ahead& job : ahead) keep_asset(job.name, job.source);
                                     }};

std::vector<mesh_vertex> interleave(const mesh_part& part, const bounds& whole) {
    std::vector<mesh_vertex> vertices;
    vertices.reserve(part.positions.size());
    for (size_t i = 0; i < part.positions.size(); ++i) {
        const float height = inverse_lerp(whole.low.y, whole.high.y, part.positions[i].y);
        vertices.push_back({part.positions[i], part.uvs[i], part.colors[i], part.normals[i], height * height});
    }
    return vertices;
}

float top_of(std::span<const mesh_vertex> vertices, const triangle& corners) {
    return std::max(
        {vertices[corners[0]].position.y, vertices[corners[1]].position.y, vertices[corners[2]].position.y});
}

void add_pieces(prepared_part& part, std::span<triangle> triangles) {
    bounds box;
    for (const triangle& corners : triangles) {
        for (const uint32_t corner : corners) box.add(part.vertices[corner].position);
    }
    const vec3 size = box.size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.z >= size.y ? 2 : 1;
    if (size[axis] <= piece_width || triangles.size() <= piece_triangles) {
        // Ground is laid in layers a few millimetres apart, and seen from above the top one hides the others.
        if (size.y < flat_height) {
            std::ranges::stable_sort(triangles, std::greater{},
                                     [&](const triangle& corners) { return top_of(part.vertices, corners); });
        }
        std::vector<uint32_t> indices;
        for (const triangle& corners : triangles) indices.insert(indices.end(), corners.begin(), corners.end());
        part.pieces.push_back({box, detail_levels(part.vertices, indices, length(size) > piece_width / 2)});
        return;
    }
    const size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                             [&](const triangle& corners) { return part.vertices[corners[0]].position[axis]; });
    add_pieces(part, triangles.first(half));
    add_pieces(part, triangles.subspan(half));
}

// A straight skirt needs its rings only once the knee bends. So the simplifier is shown a skin whose bones have each
// been pulled another way, in which a change of weights is a change of shape. Pulled apart, a ring halfway through
// a joint still lies between its neighbours, but on a bent elbow it does not: so where bones share a vertex, the
// skin also swells.
std::vector<mesh_vertex> with_bones_apart(std::vector<mesh_vertex> vertices, const mesh_part& source) {
    constexpr float pull = 0.08f;  // m
    constexpr float bend = 0.03f;  // m of swelling where two bones share a vertex evenly
    for (size_t i = 0; i < source.joints.size(); ++i) {
        float shared = 1;  // 0 for one bone alone, 0.5 for two evenly
        for (int influence = 0; influence < 4; ++influence) {
            const float angle = 2.4f * source.joints[i][influence];  // radians; no two joints come out alike
            const vec3 way{std::cos(angle), 0.5f * std::sin(2 * angle), std::sin(angle)};
            const float weight = source.weights[i][influence];
            vertices[i].position += way * pull * weight;
            shared -= weight * weight;
        }
        vertices[i].position += normalized(vertices[i].normal) * (2 * bend * shared);
    }
    return vertices;
}

// Puts the vertices of coarse levels first, so that a far mesh is posed in a fraction of the time.
void order_for_posing(prepared_part& part, const mesh_part& source) {
    constexpr uint32_t unused = ~0u;
    const std::vector<mesh_vertex> unordered = std::exchange(part.vertices, {});
    std::vector<uint32_t> new_index(unordered.size(), unused);
    std::vector<detail_level>& levels = part.pieces.front().levels;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (uint32_t& index : level->indices) {
            if (new_index[index] == unused) {
                new_index[index] = static_cast<uint32_t>(part.vertices.size());
                part.vertices.push_back(unordered[index]);
                if (!source.joints.empty()) part.skin.push_back({source.joints[index], source.weights[index]});
            }
            index = new_index[index];
        }
        level->vertex_count = static_cast<uint32_t>(part.vertices.size());
    }
    part.morphs = source.morphs;
    for (std::vector<morph_offset>& morph : part.morphs) {
        for (morph_offset& offset : morph) offset.vertex = new_index[offset.vertex];
        std::ranges::sort(morph, {}, &morph_offset::vertex);
    }
}

void add_to_joint_boxes(const prepared_part& part, std::vector<bounds>& boxes) {
    for (size_t i = 0; i < part.skin.size(); ++i) {
        for (int influence = 0; influence < 4; ++influence) {
            const size_t joint = part.skin[i].joints[influence];
            if (part.skin[i].weights[influence] > 0 && joint < boxes.size())
                boxes[joint].add(part.vertices[i].position);
        }
    }
}

void add_planes(detail_level& level, std::span<const vec3> positions) {
    level.planes.reserve(level.indices.size() / 3);
    for (size_t first = 0; first < level.indices.size(); first += 3) {
        const auto corner = [&](size_t which) { return positions[level.indices[first + which]]; };
        const vec3 front = cross(corner(1) - corner(0), corner(2) - corner(0));
        level.planes.emplace_back(front, -dot(front, corner(0)));
    }
}

void build_rigid(prepared_part& part, const mesh_part& source) {
    std::vector<triangle> triangles;
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        triangles.push_back({source.indices[i], source.indices[i + 1], source.indices[i + 2]});
    }
    add_pieces(part, triangles);
    for (mesh_piece& piece : part.pieces) {
        for (detail_level& level : piece.levels) add_planes(level, source.positions);
    }
}

void build_deforming(prepared_part& part, const mesh_part& source) {
    mesh_piece& piece = part.pieces.emplace_back();
    for (const vec3& position : source.positions) piece.box.add(position);
    piece.levels = detail_levels(with_bones_apart(part.vertices, source), source.indices, false);
    order_for_posing(part, source);
}

// Of a few slivers the density says nothing, so the part's densest hundredth of its area is left out.
float uv_density_of(const mesh_part& source) {
    if (source.uvs.size() != source.positions.size()) return 0;
    std::vector<std::pair<float, float>> triangles;  // their density and area
    float whole_area = 0;
    for (size_t first = 0; first + 2 < source.indices.size(); first += 3) {
        const auto at = [&](size_t which) { return source.indices[first + which]; };
        const float area = length(cross(source.positions[at(1)] - source.positions[at(0)],
                                        source.positions[at(2)] - source.positions[at(0)]));
        const vec2 across = source.uvs[at(1)] - source.uvs[at(0)], down = source.uvs[at(2)] - source.uvs[at(0)];
        const float uv_area = std::abs(across.x * down.y - across.y * down.x);
        if (area <= 0) continue;
        triangles.emplace_back(std::sqrt(uv_area / area), area);
        whole_area += area;
    }
    std::ranges::sort(triangles, std::greater{});
    float left_out = 0;
    for (const auto& [density, area] : triangles) {
        left_out += area;
        if (left_out > 0.01f * whole_area) return density;
    }
    return 0;
}

// What is kept was grown piece by piece, and a vector that grows holds up to twice its size.
void trim(prepared_mesh& mesh) {
    for (prepared_part& part : mesh.parts) {
        part.vertices.shrink_to_fit();
        part.skin.shrink_to_fit();
        part.clump_of.shrink_to_fit();
        for (mesh_piece& piece : part.pieces) {
            for (detail_level& level : piece.levels) {
                level.indices.shrink_to_fit();
                level.planes.shrink_to_fit();
            }
        }
    }
    mesh.clumps.shrink_to_fit();
    for (mesh_clump& clump : mesh.clumps) {
        clump.islands.shrink_to_fit();
        for (mesh_clump::island& island : clump.islands) {
            island.corners.shrink_to_fit();
            island.triangles.shrink_to_fit();
        }
    }
}

void build(prepared_mesh& mesh) {
    mesh.joint_boxes.resize(mesh.source->joint_names.size());
    for (const mesh_part& source : mesh.source->parts) {
        prepared_part& part = mesh.parts.emplace_back();
        part.vertices = interleave(source, mesh.source->box);
        part.uv_density = uv_density_of(source);
        if (source.indices.empty()) continue;
        mesh.deforms() ? build_deforming(part, source) : build_rigid(part, source);
        add_to_joint_boxes(part, mesh.joint_boxes);
        mesh.vertex_count += part.vertices.size();
    }
    if (!mesh.deforms()) {
        find_clumps(mesh);
        for (prepared_part& part : mesh.parts) std::vector<mesh_vertex>{}.swap(part.vertices);
    }
    trim(mesh);
}

}  // namespace

const detail_level& mesh_piece::level_for(float allowed_error) const {
    size_t level = 0;
    while (level + 1 < levels.size() && levels[level + 1].error <= allowed_error) ++level;
    return levels[level];
}

namespace {

void prepared_ahead::work::help() {
    for (size_t job = next++; job < meshes.size(); job = next++) {
        build(*meshes[job]);
        if (--left == 0) left.notify_all();
    }
}

// Builds each on one of the processor's cores.
void build_all(std::span<const std::shared_ptr<prepared_mesh>> meshes) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t job = next++; job < meshes.size(); job = next++) build(*meshes[job]);
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(meshes.size(), std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
}

// A mesh of a model that was prepared ahead is taken with all its model's others; those that no renderer holds go
// with the rest of the unused. A model that is still being decoded holds none of the meshes in use.
void take_prepared_ahead(const mesh_data* mesh) {
    for (auto job = ahead.begin(); job != ahead.end(); ++job) {
        if (job->source.wait_for(std::chrono::seconds{0}) != std::future_status::ready) continue;
        const asset<model>& owner = job->source.get();
        if (!owner || owner->meshes.empty() || mesh < &owner->meshes.front() || mesh > &owner->meshes.back()) continue;
        prepared_ahead::work& left = *job->listed.get();
        left.help();
        for (size_t still = left.left; still > 0; still = left.left) left.left.wait(still);
        for (std::shared_ptr<prepared_mesh>& made : left.meshes) prepared[made->source.get()] = std::move(made);
        ahead.erase(job);
        return;
    }
}

// Below the game's own threads, so that they take only what it leaves.
void give_way() {
    constexpr int lower = 10;  // steps of niceness
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + lower);
}

}  // namespace

void prepare_ahead(std::string_view model_name, bool cut) {
    std::shared_future<asset<model>> source = preload_asset<model>(model_name);
    std::promise<std::shared_ptr<prepared_ahead::work>> listing;
    ahead.push_back({std::string{model_name}, source, listing.get_future().share()});
    if (!cut) {
        listing.set_value(std::make_shared<prepared_ahead::work>());
        return;
    }
    detail::keep_working(std::async(std::launch::async, [source, listing = std::move(listing)]() mutable {
        give_way();
        auto work = std::make_shared<prepared_ahead::work>();
        if (const asset<model>& owner = source.get()) {
            for (const mesh_data& mesh : owner->meshes) {
                work->meshes.push_back(std::make_shared<prepared_mesh>(asset<mesh_data>{owner, &mesh}));
            }
        }
        work->left = work->meshes.size();
        listing.set_value(work);
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min<size_t>(work->meshes.size(), std::thread::hardware_concurrency())) {
            helpers.emplace_back([work] {
                give_way();
                work->help();
            });
        }
        work->help();
    }));
}

std::shared_ptr<prepared_mesh> prepare(const asset<mesh_data>& mesh) {
    if (!ahead.empty() && !prepared.contains(mesh.get())) take_prepared_ahead(mesh.get());
    std::shared_ptr<prepared_mesh>& entry = prepared[mesh.get()];
    if (!entry) waiting.push_back(entry = std::make_shared<prepared_mesh>(mesh));
    return entry;
}

std::vector<mesh_vertex> vertices_of(const prepared_mesh& mesh, size_t part) {
    if (mesh.deforms()) return mesh.parts[part].vertices;
    return interleave(mesh.source->parts[part], mesh.source->box);
}

namespace {

// Meshes cut on other threads for a later picture, as none of their renderers would be seen yet: those of a
// townsperson whom the spawner brings in out of sight took the picture that first drew her some 5 ms.
std::vector<std::shared_ptr<prepared_ahead::work>> aside;
std::unordered_map<const prepared_mesh*, std::shared_ptr<prepared_ahead::work>> cut_aside;

void forget_those_cut_aside() {
    std::erase_if(aside, [](const std::shared_ptr<prepared_ahead::work>& job) {
        if (job->left > 0) return false;
        for (const std::shared_ptr<prepared_mesh>& mesh : job->meshes) cut_aside.erase(mesh.get());
        return true;
    });
}

void wait_for(prepared_ahead::work& job) {
    job.help();
    for (size_t still = job.left; still > 0; still = job.left) job.left.wait(still);
}

}  // namespace

void finish_preparing() {
    gl::figures.meshes_prepared += static_cast<int>(waiting.size());
    build_all(waiting);
    waiting.clear();
    for (const std::shared_ptr<prepared_ahead::work>& job : aside) wait_for(*job);
    forget_those_cut_aside();
}

void finish_preparing(std::span<const prepared_mesh* const> now) {
    for (const prepared_mesh* mesh : now) {
        if (const auto job = cut_aside.find(mesh); job != cut_aside.end()) wait_for(*job->second);
    }
    std::vector<std::shared_ptr<prepared_mesh>> here, later;
    for (std::shared_ptr<prepared_mesh>& mesh : waiting) {
        (std::ranges::find(now, mesh.get()) != now.end() ? here : later).push_back(std::move(mesh));
    }
    waiting.clear();
    gl::figures.meshes_prepared += static_cast<int>(here.size());
    build_all(here);
    if (!later.empty()) {
        auto job = aside.emplace_back(std::make_shared<prepared_ahead::work>());
        job->meshes = std::move(later);
        job->left = job->meshes.size();
        for (const std::shared_ptr<prepared_mesh>& mesh : job->meshes) cut_aside[mesh.get()] = job;
        detail::keep_working(std::async(std::launch::async, [job] {
            give_way();
            job->help();
        }));
    }
    forget_those_cut_aside();
}

bool is_ready(const prepared_mesh& mesh) {
    return !cut_aside.contains(&mesh) &&
           std::ranges::find(waiting, &mesh, &std::shared_ptr<prepared_mesh>::get) == waiting.end();
}

void forget_unused_meshes() {
    std::erase_if(prepared, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace talvik
