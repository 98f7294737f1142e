#pragma once
#include <string>

namespace engine {

class GameObject;
class RecordReader;

// A child object that only draws: an aura, a glow. Read from a record with
// "sprite", "order" and "animation" (each optional unless `spriteRequired`); the
// record is finished here, so an unknown key is refused.
GameObject& addChildPicture(GameObject& parent, const std::string& name, RecordReader& record, int defaultOrder,
                            bool spriteRequired, bool active);

} // namespace engine
