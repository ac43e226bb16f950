/*
 * Builds a boss's implementations in place, finds them by interface ID and deletes the boss when
 * its last reference goes. Plug-ins come through QueryInterface, which the monitor can refuse.
 */
#include "host/core/Boss.h"

#include "host/Host.h"

#include <algorithm>

namespace minihost {

Boss* Boss::Of(const IPMUnknown* object)
{
    // The caller's own hold on `object` keeps the boss alive.
    return dynamic_cast<Boss*>(Query<IPMUnknown>(object, kBossIID).get());
}

Boss::~Boss()
{
    // Implementations go in the reverse of the order in which they were built, each destroyed
    // before its memory is freed.
    for (; !slots_.empty(); slots_.pop_back())
        slots_.back().destroy(slots_.back().memory.get());
}

void Boss::Build(const Binding& binding)
{
    auto memory = std::make_unique_for_overwrite<std::byte[]>(binding.record.size());
    IPMUnknown* const object = binding.record.create(memory.get(), this);
    slots_.push_back({binding.iid, std::move(memory), binding.record.destroy, object});
}

IPMUnknown* Boss::QueryInterface(PMIID iid) const
{
    // This is answered ahead of the monitor and the test for a deleted object, so Boss::Of still
    // works when either would refuse.
    if (iid == kBossIID)
        return Share(const_cast<Boss*>(this)).Detach();
    const bool isGone = ref_ != UIDRef::gNull && ref_.GetDataBase()->ClassOf(ref_.GetUID()) == kInvalidClass;
    if (!host_.monitor.Admit(Request::Kind::kQuery, iid) || isGone)
        return nullptr;
    return Referenced(this, iid);
}

void Boss::AddRef() const
{
    ++references_;
    ++host_.objects.references_;
}

void Boss::Release() const
{
    // The total is lowered first, because host_ cannot be reached once the boss has deleted
    // itself.
    --host_.objects.references_;
    if (--references_ == 0)
        delete this;
}

IPMUnknown* Boss::Find(PMIID iid) const
{
    const auto slot = std::ranges::find(slots_, iid, &Slot::iid);
    return slot != slots_.end() ? slot->object : nullptr;
}

bool MayHandOut(const Boss* boss, PMIID iid)
{
    return boss && boss->GetHost().monitor.Admit(Request::Kind::kHandOut, iid);
}

}  // namespace minihost
