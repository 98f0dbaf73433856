/*
 * The garment kinds and their name conversions. Values after Other1 count on from 11, so Other2 is
 * 12 and Other16 is 26; the name table relies on them having no gaps.
 */
#pragma once
#include <string>

#include "src/core/EngineUse.h"

enum class DressType {
  Error = 0,
  Coat = 1,
  Pants = 2,
  Earring = 3,
  Necklace = 4,
  Hair = 5,
  Eyebrow = 6,
  Pupil = 7,
  Eyelash = 8,
  EyeShadow = 9,
  Shoe = 10,
  Other1 = 11,
  Other2,
  Other3,
  Other4,
  Other5,
  Other6,
  Other7,
  Other8,
  Other9,
  Other10,
  Other11,
  Other12,
  Other13,
  Other14,
  Other15,
  Other16
};

std::string DressTypeName(DressType type);

// Error for a name that is no kind.
DressType DressTypeFromName(const std::string& name);

void RegisterDressType();
