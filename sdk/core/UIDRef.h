#pragma once

#include "sdk/core/InterfacePtr.h"

/// Names a persistent object within its database.
using UID = IDType<struct PersistentObjectKind>;
inline constexpr UID kInvalidUID{};

class IDFile;

/// The store of one document. It outlives the document: once that is closed, its UIDs name nothing.
class IDataBase {
public:
    /// The interface `iid` of the object `uid`, with a reference; nil when either is missing.
    virtual IPMUnknown* QueryObject(UID uid, PMIID iid) = 0;
    /// `kInvalidClass` when `uid` names no object.
    virtual ClassID ClassOf(UID uid) const = 0;
    /// The document's file; nil for a document that has none yet.
    virtual const IDFile* GetFile() const = 0;

protected:
    ~IDataBase() = default;
};

/// Names a persistent object.
class UIDRef {
public:
    static const UIDRef gNull;

    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* database, UID uid) : database_(database), uid_(uid) {}

    IDataBase* GetDataBase() const { return database_; }
    UID GetUID() const { return uid_; }

    /// The object `uid` of the same database.
    UIDRef WithUID(UID uid) const { return {database_, uid}; }

    friend bool operator==(const UIDRef&, const UIDRef&) = default;

private:
    IDataBase* database_ = nullptr;
    UID uid_;
};

inline constexpr UIDRef UIDRef::gNull;

/// Persistent objects of one database.
class UIDList {
public:
    explicit UIDList(IDataBase* database = nullptr) : database_(database) {}
    explicit UIDList(const UIDRef& only) : database_(only.GetDataBase()), uids_{only.GetUID()} {}
    UIDList(IDataBase* database, K2Vector<UID> uids) : database_(database), uids_(std::move(uids)) {}

    IDataBase* GetDataBase() const { return database_; }
    int32_t Length() const { return static_cast<int32_t>(uids_.size()); }
    bool IsEmpty() const { return uids_.empty(); }
    /// `index` is below `Length()`.
    UIDRef GetRef(int32_t index) const { return {database_, uids_[index]}; }
    const K2Vector<UID>& UIDs() const { return uids_; }

    void Append(UID uid) { uids_.push_back(uid); }

    /// Appends the UIDs of another list. An empty list also takes on that list's database.
    void Append(const UIDList& other)
    {
        if (IsEmpty())
            database_ = other.database_;
        uids_.insert(uids_.end(), other.uids_.begin(), other.uids_.end());
    }

    void Clear() { uids_.clear(); }

    friend bool operator==(const UIDList&, const UIDList&) = default;

private:
    IDataBase* database_;
    K2Vector<UID> uids_;
};

/// The persistent object that carries `object`; `UIDRef::gNull` for nil or an object that is not persistent.
UIDRef GetUIDRef(const IPMUnknown* object);

inline UID GetUID(const IPMUnknown* object)
{
    return GetUIDRef(object).GetUID();
}

inline IDataBase* GetDataBase(const IPMUnknown* object)
{
    return GetUIDRef(object).GetDataBase();
}

/// An interface of a persistent object; nil when `object` names none or it lacks the interface.
template <class Interface>
InterfacePtr<Interface> Query(const UIDRef& object)
{
    IDataBase* const database = object.GetDataBase();
    return AdoptAs<Interface>(database ? database->QueryObject(object.GetUID(), Interface::kIID) : nullptr);
}
