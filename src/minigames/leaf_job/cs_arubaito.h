#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace talvik {

// The leaf-sweeping job, on its point "trigger_arubaito": once a day, the player sweeps the fallen leaves under the
// point's child "leaves" with the broom, for a fixed wage. Three of the leaves are spare, so that a ground need not be
// swept bare; a ground with fewer than ten to sweep offers no job. Once done, the point stays away until tomorrow.
class cs_arubaito : public component {
public:
    static constexpr int spare_leaves = 3;
    static constexpr int fewest_leaves = 10;  // to sweep, for a job worth offering
    static constexpr int wage = 5000;         // ¥

    // Whether a job can start today, for the point's use.
    static bool f_job_free();
    void f_event_start();
    // A leaf is gone: counts it, and pays once the last is swept.
    void f_arubaito_update(int swept);
    void f_event_end();
    // Given up: what is swept stays swept, and nothing is paid.
    static void f_clear();

    int leaves_done = 0;
    int leaves_total = 0;
    // Degrees right of the point's heading in which the view is turned as the job starts: what stands beside the
    // ground, such as a row of gates, is kept out of the picture.
    float view_yaw = 0;

private:
    void on_create() override;
    void on_frame() override;
    int leaves_lying() const;
    void look_over_ground() const;
    void put_away_points_on_ground() const;

    static inline std::vector<object> put_away;  // the points on the ground, until the job ends

    int leaves_at_start = 0;
};

}  // namespace talvik
