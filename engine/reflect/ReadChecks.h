#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Why a call by name bound in scene data would reach nothing: no component of target (of type narrow,
// when given) has the method, or none takes arg (any argument fits when arg is null). Empty when one answers.
std::string NoReceiverReason(SceneObject* target, std::string_view method, const TypeInfo* narrow, const Variant* arg);

// A check of every value of a registered record type read from scene data, run once its fields are
// read; it may wait for the file's references on ctx.afterResolve.
void SetRecordReadCheck(const TypeInfo* record, std::function<void(void* value, ReadContext& ctx)> check);
void RunRecordReadCheck(const TypeInfo* record, void* value, ReadContext& ctx);

template <class T>
void CheckEachRead(void (*check)(T& value, ReadContext& ctx)) {
  SetRecordReadCheck(TypeRegistry::Get().FindByCpp(typeid(T)),
                     [check](void* value, ReadContext& ctx) { check(*static_cast<T*>(value), ctx); });
}

}  // namespace engine
