// Every dish of the cafe's menu can be cooked in its kitchen, from what the kitchen keeps, in time for an order.
#include <set>

#include "activities/cafe_job/cs_cafe.h"
#include "activities/cafe_job/kitchen_rules.h"
#include "activities/cs_shop.h"
#include "check/check.h"
#include "platform/core/log.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik::check {
namespace {

// The job's bag brings the cookware; the storage sells the rest, at a price.
std::set<std::string, std::less<>> kept_in(const cs_cafe& cafe, std::string_view level) {
    std::set<std::string, std::less<>> kept;
    for (const item_value& ware : cafe.cafe_inventory) {
        if (ware) kept.insert(ware.id());
    }
    const object storage = cafe.self().find_deep("obj_cafe_storage");
    if (!storage) log_warning("{}: the cafe has no storage \"obj_cafe_storage\"", level);
    for (const auto& shop : storage.get_all_in_children<cs_shop>()) {
        for (const item_value& good : shop->shop_array) {
            if (good && cs_main::f_sell_price(good) > 0) kept.insert(good.id());
        }
    }
    return kept;
}

void check_cafe() {
    cs_main::f_load_xml();
    cs_main::f_build_rbook();
    int cafes = 0;
    for (const std::string& name : list_assets("levels/scene_", json_file::ending)) {
        const object level = inspect_asset(name);
        for (const auto& cafe : level.get_all_in_children<cs_cafe>()) {
            ++cafes;
            for (const std::string& fault :
                 kitchen_faults(cs_main::xml_recipes, cs_main::recipescafe, kept_in(*cafe, name)))
                log_warning("{}: {}", name, fault);
        }
    }
    if (cafes != 1) log_warning("there are {} cafes in the levels, not one", cafes);
}

const rule cafe{"cafe", check_cafe};

}  // namespace
}  // namespace talvik::check
