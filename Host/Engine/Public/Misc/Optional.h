#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"

#include <optional>
#include <utility>

/** The tag type of an unset optional. */
struct FNullOpt
{
	explicit constexpr FNullOpt(int32)
	{
	}
};

/** The tag value of an unset optional. */
inline constexpr FNullOpt NullOpt{ 0 };

/** A value that may or may not be set. */
template<typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	/** Unset. */
	TOptional() = default;

	/** Unset. */
	TOptional(FNullOpt)
	{
	}

	/** Set to a copy of a value. */
	TOptional(const OptionalType& InValue)
		: Storage(InValue)
	{
	}

	/** Set to a moved value. */
	TOptional(OptionalType&& InValue)
		: Storage(std::move(InValue))
	{
	}

	TOptional(const TOptional&) = default;
	TOptional(TOptional&&) = default;
	TOptional& operator=(const TOptional&) = default;
	TOptional& operator=(TOptional&&) = default;

	/** Sets to a copy of a value. */
	TOptional& operator=(const OptionalType& InValue)
	{
		Storage = InValue;
		return *this;
	}

	/** Sets to a moved value. */
	TOptional& operator=(OptionalType&& InValue)
	{
		Storage = std::move(InValue);
		return *this;
	}

	/** Unsets. */
	TOptional& operator=(FNullOpt)
	{
		Storage.reset();
		return *this;
	}

	/** Unsets. */
	void Reset()
	{
		Storage.reset();
	}

	/** Builds a new value in place and returns it. */
	template<typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		return Storage.emplace(std::forward<ArgTypes>(Args)...);
	}

	/** Whether a value is set. */
	[[nodiscard]] bool IsSet() const
	{
		return Storage.has_value();
	}

	/** Whether a value is set. */
	[[nodiscard]] explicit operator bool() const
	{
		return Storage.has_value();
	}

	/** The value; it must be set. */
	[[nodiscard]] OptionalType& GetValue()
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *Storage;
	}

	/** The value; it must be set. */
	[[nodiscard]] const OptionalType& GetValue() const
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *Storage;
	}

	/** The value if set, else the given default. */
	[[nodiscard]] const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		return IsSet() ? *Storage : DefaultValue;
	}

	/** A pointer to the value, or null if unset. */
	[[nodiscard]] OptionalType* GetPtrOrNull()
	{
		return IsSet() ? &*Storage : nullptr;
	}

	/** A pointer to the value, or null if unset. */
	[[nodiscard]] const OptionalType* GetPtrOrNull() const
	{
		return IsSet() ? &*Storage : nullptr;
	}

	OptionalType* operator->()
	{
		return &GetValue();
	}

	const OptionalType* operator->() const
	{
		return &GetValue();
	}

	OptionalType& operator*()
	{
		return GetValue();
	}

	const OptionalType& operator*() const
	{
		return GetValue();
	}

	/** Equal if both are unset, or both are set to equal values. */
	friend bool operator==(const TOptional& Lhs, const TOptional& Rhs)
	{
		if (Lhs.IsSet() != Rhs.IsSet())
		{
			return false;
		}
		return !Lhs.IsSet() || *Lhs.Storage == *Rhs.Storage;
	}

	friend bool operator!=(const TOptional& Lhs, const TOptional& Rhs)
	{
		return !(Lhs == Rhs);
	}

private:
	std::optional<OptionalType> Storage;
};
