/*
 * Keeps the table of boss classes and builds bosses from it. Creation and later completion share
 * one routine, which relies on Bind only appending to a class.
 */
#include "host/core/ObjectModel.h"

#include "host/Host.h"

#include <algorithm>
#include <stdexcept>

namespace minihost {

void Catalogue::Bind(ClassID boss, const Bindings& bindings)
{
    Bindings& bound = classes[boss];
    for (const Binding& binding : bindings) {
        // The test runs for each binding because the list grows in this loop, so a repeat within
        // the same call is caught too.
        if (Binds(boss, binding.iid))
            throw std::runtime_error("boss " + Hex(boss) + " has interface " + Hex(binding.iid) + " already");
        bound.push_back(binding);
    }
}

bool Catalogue::Binds(ClassID boss, PMIID iid) const
{
    const auto found = classes.find(boss);
    return found != classes.end() && std::ranges::count(found->second, iid, &Binding::iid) > 0;
}

BossPtr ObjectModel::Create(ClassID boss, const UIDRef& ref)
{
    if (!catalogue.classes.contains(boss))
        return {};
    // The reference is taken before building, so an implementation that briefly holds the boss in
    // its constructor does not delete it.
    BossPtr created = Share(new Boss(host_, boss, ref));
    Complete(*created);
    return created;
}

BossPtr ObjectModel::CreateOnRequest(ClassID boss)
{
    BossPtr created = host_.monitor.Admit(Request::Kind::kCreateObject, boss) ? Create(boss) : BossPtr();
    if (created && host_.monitor.objectWatcher)
        host_.monitor.objectWatcher(*created);
    return created;
}

void ObjectModel::Complete(Boss& boss)
{
    const Bindings& bindings = catalogue.classes.at(boss.class_);
    boss.slots_.reserve(bindings.size());
    // The slot count is the index of the next binding: a boss with 3 slots whose class now has 5
    // bindings gets numbers 3 and 4.
    while (boss.slots_.size() < bindings.size())
        boss.Build(bindings[boss.slots_.size()]);
}

}  // namespace minihost
