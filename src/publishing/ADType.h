#pragma once
#include <cstdint>

// The store edition a build is made for.
enum class ADType : int32_t { All = -1, Google = 0, Tencent = 1, Honor = 2, HonorHaiWai = 3, Oppo = 4, Vivo = 5 };

// The publisher brand shown to the user; `all` stands for any brand where a component filters by brand.
enum class CompanyType : int32_t { Quorrin = 0, Tavelock = 1, Brisonel = 2, all = 3 };
