/*
 * Numbers objects from 1 upward, which leaves 0 to mean a Ref that is not set.
 */
#include "engine/object/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}
Object::~Object() = default;

}  // namespace engine
