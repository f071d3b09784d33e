/*
 * Holds either a fixed value or a getter delegate behind one read interface. Get runs a bound
 * getter, stores its result in Value and returns a reference to that; with no bound getter it
 * returns whatever Value already holds. Set drops the getter, while Bind installs one and leaves
 * Value alone until the next read. Both mark the attribute as set, which decides whether a
 * caller's default is used.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "Delegates/Delegate.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

/** A value, or a getter that is asked every time the value is read. */
template<typename ObjectType>
class TAttribute
{
public:
	DECLARE_DELEGATE_RetVal(ObjectType, FGetter);

	TAttribute()
		: Value()
		, bIsSet(false)
	{
	}

	/* Implicit, so a plain value can be passed where an attribute is expected. The constraint
	   excludes TAttribute itself, leaving copies to the defaulted constructors. */
	template<typename OtherType>
		requires (!std::is_same_v<std::decay_t<OtherType>, TAttribute> && std::is_constructible_v<ObjectType, const OtherType&>)
	TAttribute(const OtherType& InInitialValue)
		: Value(static_cast<ObjectType>(InInitialValue))
		, bIsSet(true)
	{
	}

	TAttribute(ObjectType&& InInitialValue)
		: Value(std::move(InInitialValue))
		, bIsSet(true)
	{
	}

	/* Value starts value-initialised and is filled by the first Get, so ObjectType needs a default
	   constructor. */
	template<typename SourceType>
	TAttribute(const TSharedRef<SourceType>& InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}

	template<typename SourceType>
	TAttribute(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}

	TAttribute(const TAttribute&) = default;
	TAttribute(TAttribute&&) = default;
	TAttribute& operator=(const TAttribute&) = default;
	TAttribute& operator=(TAttribute&&) = default;

	[[nodiscard]] static TAttribute Create(const FGetter& InGetter)
	{
		const bool bExplicitConstructor = true;
		return TAttribute(InGetter, bExplicitConstructor);
	}

	[[nodiscard]] static TAttribute Create(TFunction<ObjectType(void)>&& InLambda)
	{
		const bool bExplicitConstructor = true;
		return TAttribute(FGetter::CreateLambda(std::move(InLambda)), bExplicitConstructor);
	}

	template<typename LambdaType, typename... PayloadTypes>
	[[nodiscard]] static TAttribute CreateLambda(LambdaType&& InCallable, PayloadTypes&&... InputPayload)
	{
		const bool bExplicitConstructor = true;
		return TAttribute(FGetter::CreateLambda(std::forward<LambdaType>(InCallable), std::forward<PayloadTypes>(InputPayload)...), bExplicitConstructor);
	}

	/* The delegate keeps a plain pointer, so InObject must outlive every read. */
	template<typename SourceType, typename... PayloadTypes>
	[[nodiscard]] static TAttribute CreateRaw(const SourceType* InObject, typename FGetter::template TConstMethodPtr<SourceType, PayloadTypes...> InMethod, PayloadTypes&&... InputPayload)
	{
		const bool bExplicitConstructor = true;
		return TAttribute(FGetter::CreateRaw(InObject, InMethod, std::forward<PayloadTypes>(InputPayload)...), bExplicitConstructor);
	}

	template<typename SourceType, typename... PayloadTypes>
	[[nodiscard]] static TAttribute CreateSP(const SourceType* InObject, typename FGetter::template TConstMethodPtr<SourceType, PayloadTypes...> InMethod, PayloadTypes&&... InputPayload)
	{
		const bool bExplicitConstructor = true;
		return TAttribute(FGetter::CreateSP(InObject, InMethod, std::forward<PayloadTypes>(InputPayload)...), bExplicitConstructor);
	}

	template<typename OtherType>
	void Set(const OtherType& InNewValue)
	{
		/* Without this, the next Get would overwrite the new value with the getter's result. */
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}

	bool IsSet() const
	{
		return bIsSet;
	}

	bool IsBound() const
	{
		return Getter.IsBound();
	}

	/* The reference points at the cached Value, so a later Get or Set can change what it shows;
	   copy the result to keep it. */
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}

	/* Can return DefaultValue itself by reference, so a temporary passed here must not be used
	   after the full expression. */
	const ObjectType& Get(const ObjectType& DefaultValue) const
	{
		return bIsSet ? Get() : DefaultValue;
	}

	void Bind(const FGetter& InGetter)
	{
		/* Set even when InGetter is unbound; Get then returns the old Value, not the default. */
		bIsSet = true;
		Getter = InGetter;
	}

	const FGetter& GetBinding() const
	{
		return Getter;
	}

private:
	/* The unnamed bool only selects this overload; its value is ignored. */
	TAttribute(const FGetter& InGetter, bool)
		: Value()
		, bIsSet(true)
		, Getter(InGetter)
	{
	}

	/* Mutable because the const Get stores each getter result here. */
	mutable ObjectType Value;
	bool bIsSet;
	FGetter Getter;
};
