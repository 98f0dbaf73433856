#include "src/dressup/ImageChange.h"
