// An object's identity and life, and the searches over the whole scene.
#include "platform/scene/object.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene_node.h"

namespace talvik {
namespace {

using by_age = std::map<uint64_t, scene_node*>;

// The active objects by name or by tag.
class active_index {
public:
    // Keyed by serial, so things with the same name stand side by side, oldest first. Listing
    // twice or unlisting what is not there changes nothing, and an empty key is not indexed.
    void update(const std::string& key, scene_node& node, bool listed) {
        if (key.empty()) return;
        by_age& nodes = entries_[key];
        if (listed) {
            nodes.emplace(node.serial, &node);
            return;
        }
        nodes.erase(node.serial);
        if (nodes.empty()) entries_.erase(key);
    }

    // The reference is good only until the index changes, as `update` drops a key with its last
    // node. Gather handles first if names or activity may change on the way.
    const by_age& operator[](std::string_view key) const {
        static const by_age none;
        const auto found = entries_.find(key);
        return found == entries_.end() ? none : found->second;
    }

private:
    name_map<by_age> entries_;
};

struct timed_destruction {
    object target;
    detail::ticks due;
};

// The nodes of a model are made one after another and walked together in every frame, as its bones are posed and
// their world poses read: kept side by side, rather than among all else on the heap, they share cache lines and
// pages, which a frame that comes after a picture finds cold.
class node_pool {
public:
    scene_node* make() {
        if (free_.empty()) grow();
        void* place = free_.back();
        free_.pop_back();
        return new (place) scene_node;
    }

    // Takes only nodes that came from `make`. The destructor is called by hand because the memory
    // stays with the pool, and the next `make` builds in this same cell.
    void give_back(scene_node* node) {
        node->~scene_node();
        free_.push_back(node);
    }

private:
    // Raw storage, so that a block can be allocated without constructing its nodes.
    struct alignas(scene_node) cell {
        std::byte bytes[sizeof(scene_node)];
    };
    static constexpr size_t cells_per_block = 512;

    void grow() {
        blocks_.push_back(std::make_unique<cell[]>(cells_per_block));
        // Taken from the back, so the first cell first.
        for (size_t i = cells_per_block; i-- > 0;) free_.push_back(&blocks_.back()[i]);
    }

    // Growing this vector moves the pointers and not the blocks, so a node keeps its address for
    // life.
    std::vector<std::unique_ptr<cell[]>> blocks_;
    std::vector<void*> free_;
};

node_pool& node_cells = *new node_pool;  // never torn down, as the nodes in it are not
const std::string no_text;
active_index names;
active_index tags;
active_index every_name;          // active or not, for the searches that look among the inactive too
by_age& all_nodes = *new by_age;  // owns them; the scene is not torn down at exit
std::vector<object> doomed_objects;
std::vector<timed_destruction> timed_destructions;
uint64_t last_serial = 0;

// A copy, so the caller may rename, deactivate or destroy what it finds while going through the
// list.
std::vector<object> handles(const by_age& nodes) {
    std::vector<object> list;
    for (const auto& [serial, node] : nodes) list.emplace_back(node);
    return list;
}

// The node is taken out under its old label before that is overwritten, as the index can find the
// entry only by the old text. It goes back into `index` only if active, but a name always goes
// back into `every_name`.
void relabel(scene_node* node, std::string scene_node::* label, active_index& index, std::string_view text) {
    if (!node) return;
    index.update(node->*label, *node, false);
    if (label == &scene_node::name) every_name.update(node->name, *node, false);
    node->*label = text;
    index.update(node->*label, *node, node->active);
    if (label == &scene_node::name) every_name.update(node->name, *node, true);
}

// Where a search from the roots meets a node: its root's age, then its depth, then the places of its forebears and
// itself among their siblings, from the top down.
struct search_rank {
    uint64_t root_serial = 0;
    std::vector<size_t> places;

    // Climbs to the root, so the places come out bottom first and are then reversed: the third
    // child of a root's second child gathers 2, 1 and ends as {1, 2}. A root has no places.
    explicit search_rank(const scene_node& node) {
        const scene_node* at = &node;
        for (; at->parent; at = at->parent) {
            const auto& siblings = at->parent->children;
            places.push_back(static_cast<size_t>(
                std::ranges::find_if(siblings, [at](object sibling) { return sibling.node_of_child() == at; }) -
                siblings.begin()));
        }
        root_serial = at->serial;
        std::ranges::reverse(places);
    }

    bool operator<(const search_rank& other) const {
        if (root_serial != other.root_serial) return root_serial < other.root_serial;
        // Depth goes before place, which makes the order breadth first: {5} comes before {0, 3},
        // and at the same depth {0, 9} before {1, 0}.
        if (places.size() != other.places.size()) return places.size() < other.places.size();
        return places < other.places;
    }
};

// A node is active if its own flag is set and its parent is active, so the parent's flag must be
// written before the children are visited. Where the result is unchanged the walk stops, as
// nothing below can change either: a child switched off by itself keeps its whole subtree out of
// `affected`.
void spread_activity(scene_node& node, std::vector<ref<component>>& affected) {
    const bool active = node.active_self && (!node.parent || node.parent->active);
    if (active == node.active) return;
    node.active = active;
    names.update(node.name, node, active);
    tags.update(node.tag, node, active);
    if (!active) stop_routines(object{&node});
    affected.insert(affected.end(), node.components.begin(), node.components.end());
    for (const object child : node.children) spread_activity(*child.node(), affected);
}

void collect_tree(object top, std::vector<scene_node*>& nodes) {
    nodes.push_back(top.node());
    for (const object child : top.children_view()) collect_tree(child, nodes);
}

std::vector<component*> components_in(object top) {
    std::vector<component*> all;
    for (const auto& each : top.get_all_in_children<component>()) all.push_back(each.get());
    return all;
}

void destroy_now(object top) {
    // Empty when an ancestor doomed in the same batch went first and took this one along.
    if (!top) return;
    top.set_active(false);
    for (component* each : components_in(top)) component_life::retire(*each);
    // The callbacks may have changed the tree, so it is gone through afresh.
    detail::discard_ended_routines();
    component_life::dispose(components_in(top));
    // Done while the slot is still live: handles compare by `node()`, which is null once the slot
    // is released, so `top` would no longer match its entry among the siblings.
    if (scene_node* parent = top.node()->parent) {
        std::erase(parent->children, top);
        parent->watched_children.erase(top.node());
    }
    ++detail::arrangements;
    std::vector<scene_node*> gone;
    // The whole list is made before the first node goes, as the walk reads the children of nodes
    // that the loop below gives back.
    collect_tree(top, gone);
    for (scene_node* node : gone) {
        every_name.update(node->name, *node, false);
        detail::release_slot(node->slot);
        all_nodes.erase(node->serial);
        node_cells.give_back(node);
    }
}

}  // namespace

// Copies the node's slot as it is now. When the cell is used again for another object, that one
// has a different slot value, so old handles do not come to mean it.
object::object(scene_node* node) : node_(node), slot_(node ? node->slot : detail::slot{}) {}

object object::create(std::string_view name, object parent) {
    scene_node* node = node_cells.make();
    node->slot = detail::claim_slot();
    // Starts at 1, which leaves 0 for `serial` to answer on an empty handle.
    node->serial = ++last_serial;
    node->name = name;
    node->parent = parent.node();
    // Serials only rise, so the end is the right place and no search is needed.
    all_nodes.emplace_hint(all_nodes.end(), node->serial, node);
    every_name.update(node->name, *node, true);
    const object created{node};
    if (node->parent) node->parent->children.push_back(created);
    ++detail::arrangements;
    // Last, as `spread_activity` reads the name and the parent set above.
    created.set_active(true);
    return created;
}

const std::string& object::name() const {
    return node() ? node_->name : no_text;
}

void object::set_name(std::string_view name) const {
    relabel(node(), &scene_node::name, names, name);
}

const std::string& object::tag() const {
    return node() ? node_->tag : no_text;
}

void object::set_tag(std::string_view tag) const {
    relabel(node(), &scene_node::tag, tags, tag);
}

int object::layer() const {
    return node() ? node_->layer : 0;
}

void object::set_layer(int layer) const {
    if (!node() || node_->layer == layer) return;
    if (layer < 0 || layer > 31) return log_warning("{}: there is no layer {}", path(), layer);
    node_->layer = layer;
    for (component* watcher : node_->watchers) watcher->on_rearranged();
}

void object::set_layer_deep(int layer) const {
    set_layer(layer);
    for (const object child : children_view()) child.set_layer_deep(layer);
}

uint64_t object::serial() const {
    return node() ? node_->serial : 0;
}

bool object::active_self() const {
    return node() && node_->active_self;
}

bool object::active() const {
    return node() && node_->active;
}

// All the flags change before the first callback, so that each one finds the whole tree in its new state.
void object::set_active(bool active) const {
    std::vector<ref<component>> affected;
    detail::activate_silently(*this, active, affected);
    detail::settle_all(affected);
}

// Changes flags and indexes and adds the components concerned to `affected`, without settling
// them. The caller has to pass the list to `settle_all` afterwards; several trees may share one
// list.
void detail::activate_silently(object target, bool active, std::vector<ref<component>>& affected) {
    if (!target) return;
    target.node()->active_self = active;
    spread_activity(*target.node(), affected);
}

void detail::settle_all(std::span<const ref<component>> affected) {
    for (const auto& each : affected) {
        // Settling an earlier component may have destroyed this one.
        if (each) component_life::settle(*each);
    }
}

// Only marks and queues; `destroy_doomed` does the work. The flag keeps a second call from
// queueing the object twice.
void object::destroy() const {
    if (!node() || node_->doomed) return;
    node_->doomed = true;
    doomed_objects.push_back(*this);
}

// A delay that is zero, negative or NaN falls due at once, and so takes effect at the next
// `destroy_doomed`. After several calls the earliest one wins.
void object::destroy_after(float delay) const {
    timed_destructions.push_back({*this, detail::now() + detail::to_ticks(delay)});
}

// `destroy` marks only the object it is called on, so the ancestors are asked in turn; the climb
// ends at a root, whose parent is an empty handle.
bool object::doomed() const {
    return node() && (node_->doomed || parent().doomed());
}

void object::keep_across_levels() const {
    if (node()) node_->kept = true;
}

std::span<component* const> object::components() const {
    return node() ? std::span<component* const>{node_->components} : std::span<component* const>{};
}

object find_object(std::string_view path) {
    // Looks up the last part of the path, then checks the rest: "body/metarig" goes through the
    // active objects named "metarig". Without a slash `rfind` gives npos, and npos + 1 wraps to 0,
    // so the whole path is the name.
    for (const auto& [serial, node] : names[path.substr(path.rfind('/') + 1)]) {
        if (const object candidate{node}; candidate.matches(path)) return candidate;
    }
    return {};
}

object find_tagged(std::string_view tag) {
    const by_age& tagged = tags[tag];
    return tagged.empty() ? object{} : object{tagged.begin()->second};
}

std::vector<object> find_all_named(std::string_view name) {
    return handles(names[name]);
}

std::vector<object> find_all_tagged(std::string_view tag) {
    return handles(tags[tag]);
}

object find_first_reached(std::string_view path) {
    const scene_node* first = nullptr;
    std::optional<search_rank> first_rank;
    for (const auto& [serial, node] : every_name[path.substr(path.rfind('/') + 1)]) {
        if (!object{node}.matches(path)) continue;
        // Ranks are worked out only for nodes that match, so the cost follows the number that
        // share the name and their place in the tree, without a walk over the scene.
        search_rank rank{*node};
        if (!first_rank || rank < *first_rank) {
            first = node;
            first_rank = std::move(rank);
        }
    }
    return object{const_cast<scene_node*>(first)};
}

std::vector<object> root_objects() {
    std::vector<object> roots;
    for (const auto& [serial, node] : all_nodes) {
        if (!node->parent) roots.emplace_back(node);
    }
    return roots;
}

void detail::destroy_doomed() {
    // Comes first, so that what falls due now is destroyed in this same call. `destroy` leaves a
    // target alive until later, so its entry is dropped by the second test; the first drops
    // targets that died some other way.
    std::erase_if(timed_destructions, [](const timed_destruction& entry) {
        if (entry.due <= now()) entry.target.destroy();
        return !entry.target || entry.due <= now();
    });
    component_life::dispose_removed();
    // A destruction callback may doom more.
    while (!doomed_objects.empty()) {
        // The list is swapped for an empty one before the loop, so a callback that dooms another
        // object adds to the new list and not to the one being read.
        for (const object top : std::exchange(doomed_objects, {})) destroy_now(top);
    }
    discard_ended_routines();
}

void detail::destroy_everything() {
    // Repeated, as callbacks may create objects while the old ones go. Objects kept across levels
    // are destroyed too.
    while (!all_nodes.empty()) {
        for (const object root : root_objects()) root.destroy();
        destroy_doomed();
    }
    // Entries for objects destroyed in the last round are still here, as `destroy_doomed` goes
    // through the timed list before it destroys anything.
    timed_destructions.clear();
}

}  // namespace talvik
