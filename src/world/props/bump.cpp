/*
 * Plays its sound when a contact's relative speed exceeds `hard_hit`; at exactly 2 m/s it stays
 * silent.
 */
#include "world/props/bump.h"

#include "platform/scene/declare.h"

namespace talvik {

TALVIK_COMPONENT(cs_bounce_sfx) {
    FIELDS(audio_source);
}

void cs_bounce_sfx::on_create() {
    // The field hides the type's name, hence `talvik::`.
    if (!audio_source) audio_source = sibling<talvik::audio_source>();
}

void cs_bounce_sfx::on_contact(const contact& touch) {
    if (audio_source && length(touch.relative_velocity) > hard_hit) audio_source->play();
}

}  // namespace talvik
