#pragma once

namespace engine {

// Four floats worked on at once. Each lane takes the plain float operations, in the order written, so
// results match the scalar code to the bit.
typedef float Lanes4 __attribute__((vector_size(16)));

}  // namespace engine
