/*
 * Wraps the standard shared and weak pointers so that the type itself says whether null is
 * possible. Objects enter through MakeShared, or through MakeShareable, whose proxy is turned into
 * an owner on conversion. From then on copies, conversions and casts pass the same standard
 * pointer along through FAccess, so they all share one count. TSharedRef checks for null when
 * built, TSharedPtr when dereferenced, and TWeakPtr has to be pinned before its object can be
 * used. TSharedFromThis leads from an object back to its existing count.
 */
#pragma once

// Shared, weak and never-null references with the engine's names, built on the standard
// library's reference counting. One control block per object, as MakeShared gives in the engine.

#include <memory>
#include <type_traits>
#include <utility>

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// Both modes store the same standard pointer; the mode only makes the types distinct, so pointers
// of different modes do not convert to one another.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1
};

// The default mode is given only in these declarations, because C++ forbids repeating a default
// template argument in the definitions below.
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe> class TSharedRef;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe> class TSharedPtr;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe> class TWeakPtr;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe> class TSharedFromThis;

namespace SharedPointerInternals
{
	/** What MakeShareable returns: a raw pointer waiting to be owned by a shared reference or pointer. */
	template<class ObjectType>
	struct TRawPtrProxy
	{
		// Not owned yet: a proxy that is never converted leaks the object, and one converted twice
		// creates two counts that each delete it.
		ObjectType* Object;

		explicit TRawPtrProxy(ObjectType* InObject)
			: Object(InObject)
		{
		}
	};

	/** Stand-in only: reaches the standard pointer inside the engine-named wrappers. */
	struct FAccess
	{
		template<class PointerType>
		static auto& Std(PointerType& Pointer)
		{
			// Returns a reference to the member itself, which lets Pin and the pointer casts
			// assign to it.
			return Pointer.StdPtr;
		}

		template<class PointerType>
		static const auto& Std(const PointerType& Pointer)
		{
			return Pointer.StdPtr;
		}

		template<class ObjectType, ESPMode Mode>
		static TSharedRef<ObjectType, Mode> MakeRef(std::shared_ptr<ObjectType> InPtr)
		{
			// Goes through the private constructor of TSharedRef, which still checks for null.
			return TSharedRef<ObjectType, Mode>(std::move(InPtr));
		}
	};
}

/** A shared reference that is never null. */
template<class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	using ElementType = ObjectType;

	// The constraint admits derived to base and non-const to const. Other conversions drop out of
	// overload resolution instead of failing inside the body.
	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(SharedPointerInternals::TRawPtrProxy<OtherType> const& InProxy)
		: StdPtr(InProxy.Object)
	{
		check(StdPtr);
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject)
		: StdPtr(InObject)
	{
		// Starts a new count, so InObject must not already belong to another shared pointer.
		check(StdPtr);
	}

	// Declared explicitly because a constructor template never counts as the copy constructor.
	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;
	// A moved-from reference must stay valid, as in the engine: moving copies.
	TSharedRef(TSharedRef&& Other)
		: StdPtr(Other.StdPtr)
	{
	}
	TSharedRef& operator=(TSharedRef&& Other)
	{
		// Copies, so the count rises: a sole reference moved from here gives a count of 2 until
		// Other goes away.
		StdPtr = Other.StdPtr;
		return *this;
	}

	ObjectType& Get() const
	{
		return *StdPtr;
	}

	ObjectType* operator->() const
	{
		return StdPtr.get();
	}

	ObjectType& operator*() const
	{
		return *StdPtr;
	}

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const
	{
		return TSharedPtr<ObjectType, Mode>(*this);
	}

	TWeakPtr<ObjectType, Mode> ToWeakPtr() const
	{
		return TWeakPtr<ObjectType, Mode>(*this);
	}

	int32 GetSharedReferenceCount() const
	{
		// A snapshot: other threads may change the count before the caller uses it.
		return static_cast<int32>(StdPtr.use_count());
	}

	bool IsUnique() const
	{
		return StdPtr.use_count() == 1;
	}

	/** Always true; kept so generic code can test any pointer. */
	bool IsValid() const
	{
		return true;
	}

private:
	friend struct SharedPointerInternals::FAccess;

	explicit TSharedRef(std::shared_ptr<ObjectType> InPtr)
		: StdPtr(std::move(InPtr))
	{
		check(StdPtr);
	}

	std::shared_ptr<ObjectType> StdPtr;
};

/** A shared pointer that may be null. */
template<class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	using ElementType = ObjectType;

	TSharedPtr() = default;

	TSharedPtr(TYPE_OF_NULLPTR)
	{
	}

	// Explicit, so a raw pointer is never taken into ownership by accident. Null is accepted here,
	// unlike in TSharedRef.
	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
		: StdPtr(InObject)
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(SharedPointerInternals::TRawPtrProxy<OtherType> const& InProxy)
		: StdPtr(InProxy.Object)
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	// Leaves Other null, whereas a moved-from TSharedRef stays usable.
	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: StdPtr(std::move(SharedPointerInternals::FAccess::Std(Other)))
	{
	}

	// Implicit because a reference always fits in a pointer; the way back needs ToSharedRef, which
	// can fail.
	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) = default;

	TSharedPtr& operator=(TYPE_OF_NULLPTR)
	{
		StdPtr.reset();
		return *this;
	}

	ObjectType* Get() const
	{
		return StdPtr.get();
	}

	bool IsValid() const
	{
		return StdPtr != nullptr;
	}

	explicit operator bool() const
	{
		return StdPtr != nullptr;
	}

	ObjectType* operator->() const
	{
		check(StdPtr);
		return StdPtr.get();
	}

	ObjectType& operator*() const
	{
		check(StdPtr);
		return *StdPtr;
	}

	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		// The caller must know the pointer is set, since a reference has no null state to return.
		check(StdPtr);
		return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(StdPtr);
	}

	void Reset()
	{
		StdPtr.reset();
	}

	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(StdPtr.use_count());
	}

	bool IsUnique() const
	{
		// False for a null pointer, whose count is 0.
		return StdPtr.use_count() == 1;
	}

private:
	friend struct SharedPointerInternals::FAccess;

	std::shared_ptr<ObjectType> StdPtr;
};

/** A weak pointer: does not keep its object alive. */
template<class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	using ElementType = ObjectType;

	TWeakPtr() = default;

	TWeakPtr(TYPE_OF_NULLPTR)
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	template<class OtherType> requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: StdPtr(SharedPointerInternals::FAccess::Std(Other))
	{
	}

	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&&) = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) = default;

	TWeakPtr& operator=(TYPE_OF_NULLPTR)
	{
		StdPtr.reset();
		return *this;
	}

	TSharedPtr<ObjectType, Mode> Pin() const
	{
		TSharedPtr<ObjectType, Mode> Result;
		// lock takes ownership in one atomic step, or gives null if the object is gone. Test the
		// pinned result rather than calling IsValid first, as the object can die between the two
		// calls.
		SharedPointerInternals::FAccess::Std(Result) = StdPtr.lock();
		return Result;
	}

	bool IsValid() const
	{
		return !StdPtr.expired();
	}

	void Reset()
	{
		StdPtr.reset();
	}

	template<class OtherType>
	bool HasSameObject(OtherType* InOtherPtr) const
	{
		// An expired or empty weak pointer pins to null, so it matches a null InOtherPtr.
		return Pin().Get() == InOtherPtr;
	}

private:
	friend struct SharedPointerInternals::FAccess;

	std::weak_ptr<ObjectType> StdPtr;
};

/** Lets an object that is owned by shared pointers hand out references to itself. */
template<class ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// Works only once a shared pointer owns the object; in a constructor none does yet, and
		// shared_from_this throws std::bad_weak_ptr.
		return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(this->shared_from_this());
	}

	TSharedRef<ObjectType const, Mode> AsShared() const
	{
		return SharedPointerInternals::FAccess::MakeRef<ObjectType const, Mode>(this->shared_from_this());
	}

	TWeakPtr<ObjectType, Mode> AsWeak()
	{
		return TWeakPtr<ObjectType, Mode>(AsShared());
	}

	bool DoesSharedInstanceExist() const
	{
		// False during construction and again in the destructor, when the last owner has already
		// gone.
		return !this->weak_from_this().expired();
	}

protected:
	template<class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		// shared_from_this may return a base type, so the cast restores the type of the pointer
		// passed in while keeping the same count.
		return SharedPointerInternals::FAccess::MakeRef<OtherType, Mode>(
			std::static_pointer_cast<OtherType>(ThisPtr->shared_from_this()));
	}

	template<class OtherType>
	static TSharedRef<OtherType const, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return SharedPointerInternals::FAccess::MakeRef<OtherType const, Mode>(
			std::static_pointer_cast<OtherType const>(ThisPtr->shared_from_this()));
	}
};

template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	// Builds the object inside make_shared, so its constructor must be accessible there; a class
	// with a private constructor has to go through MakeShareable.
	return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(std::make_shared<ObjectType>(std::forward<ArgTypes>(Args)...));
}

template<class ObjectType>
SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

template<class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InRef)
{
	// No runtime type check: the caller must know that the object really is a CastToType. The
	// result shares ownership with InRef.
	return SharedPointerInternals::FAccess::MakeRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Std(InRef)));
}

template<class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InPtr)
{
	TSharedPtr<CastToType, Mode> Result;
	// A null InPtr stays null, and the result is filled through FAccess because there is no public
	// way in from a standard pointer.
	SharedPointerInternals::FAccess::Std(Result) = std::static_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Std(InPtr));
	return Result;
}

template<class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InRef)
{
	// Removes const from the view only; writing to an object that was created const is still
	// undefined behaviour.
	return SharedPointerInternals::FAccess::MakeRef<CastToType, Mode>(std::const_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Std(InRef)));
}

template<class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InPtr)
{
	TSharedPtr<CastToType, Mode> Result;
	SharedPointerInternals::FAccess::Std(Result) = std::const_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Std(InPtr));
	return Result;
}

template<class A, class B, ESPMode Mode>
bool operator==(const TSharedRef<A, Mode>& L, const TSharedRef<B, Mode>& R)
{
	// Compares addresses, not contents: two equal objects held separately are unequal here.
	return L.operator->() == R.operator->();
}

template<class A, class B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, const TSharedPtr<B, Mode>& R)
{
	return L.Get() == R.Get();
}

template<class A, class B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, const TSharedRef<B, Mode>& R)
{
	return L.Get() == R.operator->();
}

template<class A, class B, ESPMode Mode>
bool operator==(const TSharedRef<A, Mode>& L, const TSharedPtr<B, Mode>& R)
{
	return L.operator->() == R.Get();
}

template<class A, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, TYPE_OF_NULLPTR)
{
	// C++20 derives the reversed form and != from this one operator.
	return !L.IsValid();
}

template<class A, class B, ESPMode Mode>
bool operator==(const TWeakPtr<A, Mode>& L, const TWeakPtr<B, Mode>& R)
{
	// Two expired weak pointers compare equal even if they once watched different objects, since
	// both pin to null.
	return L.Pin().Get() == R.Pin().Get();
}

template<class A, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<A, Mode>& InRef)
{
	// Hashes the address, in step with operator==, so changing the object's contents does not
	// disturb its place in a hashed container.
	return GetTypeHash(static_cast<const void*>(InRef.operator->()));
}

template<class A, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<A, Mode>& InPtr)
{
	// Hashes as a reference of the same type to the same object does; null pointers all share one
	// hash.
	return GetTypeHash(static_cast<const void*>(InPtr.Get()));
}
