/*
 * Wraps a callable, with optional extra arguments captured at binding time, behind one fixed call
 * signature, and keeps lists of such wrappers that are called together. The Create functions
 * reduce each kind of target to a type-erased function plus, where they apply, a liveness test and
 * the address of the bound object. Execution is gated by IsBound, which consults that test, and
 * then runs the function with the caller's arguments followed by the captured ones. The multicast
 * class pairs each delegate with a handle, so a subscription can be dropped by handle or by object
 * address.
 */
#pragma once

// Single-cast and multicast delegates with the engine's binding kinds. A binding made with an
// SP variant holds its object weakly: once the object is gone the delegate reports unbound and
// is not delivered, as in the engine. Raw and lambda bindings hold nothing.

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Containers/Array.h"
#include "Delegates/IDelegateInstance.h"
#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"

/** The member-function pointer type the engine's delegates take (not a deduced context). */
template<bool bConst, class Class, typename FuncType>
struct TMemFunPtrType;

// Class is deduced from the object argument instead of the method pointer, so a pointer to a
// base-class method still converts to the type expected here.
template<class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)>
{
	typedef RetType (Class::*Type)(ArgTypes...);
};

template<class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)>
{
	typedef RetType (Class::*Type)(ArgTypes...) const;
};

// Empty tag; it still forms part of the delegate's type, so delegates with different policies are
// distinct types.
struct FDefaultDelegateUserPolicy
{
};

template<typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

template<typename RetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<RetValType(ParamTypes...), UserPolicy>
{
public:
	// Payload parameters come after the delegate's own and are decayed, so the method must take
	// them by value. For TDelegate<void(int32)>, CreateRaw(Obj, &C::F, 7) needs F(int32, int32),
	// and Execute(3) then calls Obj->F(3, 7).
	template<typename UserClass, typename... VarTypes>
	using TMethodPtr = typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type;

	template<typename UserClass, typename... VarTypes>
	using TConstMethodPtr = typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type;

	TDelegate() = default;

	// Implicit on purpose of use: assigning or returning nullptr yields an unbound delegate, since
	// all three fields keep their empty defaults.
	TDelegate(TYPE_OF_NULLPTR)
	{
	}

	template<typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(RetValType (*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		TDelegate Result;
		// The payload is stored once in the closure and handed over as const on each call, so
		// repeated executions start from the same values.
		Result.Function = [InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			return std::apply([&](const auto&... P) -> RetValType { return InFunc(std::forward<ParamTypes>(Params)..., P...); }, Payload);
		};
		return Result;
	}

	template<typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Function = MakeFunctor(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
		return Result;
	}

	// The functor is not given the object; the reference serves only for the liveness test and for
	// matching in RemoveAll. The closure keeps a weak pointer, so binding does not extend the
	// object's life.
	template<typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Function = MakeFunctor(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
		TWeakPtr<UserClass, Mode> Weak(InUserObjectRef);
		Result.AliveCheck = [Weak]() { return Weak.IsValid(); };
		Result.UserObject = InUserObjectRef.operator->();
		return Result;
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		// AsShared may return a reference to the base that supplies it, hence the cast back to
		// UserClass. The object must already be owned by a shared pointer, so this cannot be used
		// from its constructor.
		return CreateSPLambda(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	// No AliveCheck is set, so IsBound stays true even after the object is destroyed; the owner
	// must unbind or remove the delegate before that.
	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Function = MakeMethodCall(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
		Result.UserObject = InUserObject;
		return Result;
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(const UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Function = MakeMethodCall(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
		Result.UserObject = InUserObject;
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(InUserObjectRef, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(InUserObjectRef, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(StaticCastSharedRef<const UserClass>(InUserObject->AsShared()), InFunc, std::forward<VarTypes>(Vars)...);
	}

	// Each Bind function replaces the whole delegate, so no AliveCheck or UserObject from an
	// earlier binding survives into the new one.
	template<typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(std::forward<ArgTypes>(Args)...);
	}

	template<typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(std::forward<ArgTypes>(Args)...);
	}

	template<typename... ArgTypes>
	void BindSPLambda(ArgTypes&&... Args)
	{
		*this = CreateSPLambda(std::forward<ArgTypes>(Args)...);
	}

	template<typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(std::forward<ArgTypes>(Args)...);
	}

	template<typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}

	// An empty AliveCheck means the binding has no lifetime to track, so static, raw and plain
	// lambda bindings count as bound whenever Function is set.
	bool IsBound() const
	{
		return Function && (!AliveCheck || AliveCheck());
	}

	// False once a weakly held object has died, even if the address matches. A null argument
	// matches a bound static or plain lambda delegate, whose UserObject stays null.
	bool IsBoundToObject(void const* InUserObject) const
	{
		return IsBound() && UserObject == InUserObject;
	}

	void Unbind()
	{
		Function = nullptr;
		AliveCheck = nullptr;
		UserObject = nullptr;
	}

	RetValType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Execute called on an unbound delegate"));
		return Function(std::forward<ParamTypes>(Params)...);
	}

	// Limited to void signatures because an unbound delegate would have no value to return; the
	// bool tells whether the call was made.
	bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		Function(std::forward<ParamTypes>(Params)...);
		return true;
	}

	/** Stand-in only: the object a raw or SP binding was made with, for RemoveAll. */
	const void* HostGetUserObject() const
	{
		return UserObject;
	}

private:
	using FFunction = std::function<RetValType(ParamTypes...)>;

	template<typename FunctorType, typename... VarTypes>
	static FFunction MakeFunctor(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		// Mutable, with the payload passed as non-const, so a functor may change its captures and
		// payload; those changes persist in this stored closure between calls.
		return [Functor = std::forward<FunctorType>(InFunctor), Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) mutable -> RetValType
		{
			return std::apply([&](auto&... P) -> RetValType { return Functor(std::forward<ParamTypes>(Params)..., P...); }, Payload);
		};
	}

	template<typename ObjectPtrType, typename MethodPtrType, typename... VarTypes>
	static FFunction MakeMethodCall(ObjectPtrType InObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return [InObject, InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			return std::apply([&](const auto&... P) -> RetValType { return (InObject->*InFunc)(std::forward<ParamTypes>(Params)..., P...); }, Payload);
		};
	}

	template<typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		TWeakPtr<UserClass, Mode> Weak(InUserObjectRef);
		Result.Function = [Weak, InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			// Held for the call, so the object cannot go away half-way through its own handler.
			TSharedPtr<UserClass, Mode> Pinned = Weak.Pin();
			// Both execute methods test IsBound first, so a null here means the last strong
			// reference went away between that test and the pin.
			checkf(Pinned.IsValid(), TEXT("SP delegate executed after its object was destroyed"));
			return std::apply([&](const auto&... P) -> RetValType { return (Pinned.Get()->*InFunc)(std::forward<ParamTypes>(Params)..., P...); }, Payload);
		};
		Result.AliveCheck = [Weak]() { return Weak.IsValid(); };
		// Stored as the address seen through UserClass. With multiple inheritance a base subobject
		// can have another address, so RemoveAll and IsBoundToObject need the same pointer.
		Result.UserObject = InUserObjectRef.operator->();
		return Result;
	}

	// Empty means unbound; the other two fields have no effect on execution without it.
	FFunction Function;
	std::function<bool()> AliveCheck;
	// Compared but never dereferenced, so it may safely outlive the object it points to.
	const void* UserObject = nullptr;
};

template<typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

// Only void signatures are specialised, as there is no single result to return from many
// subscribers.
template<typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...), UserPolicy>;

	// Adding an equal delegate twice gives two bindings with separate handles, and both are
	// called.
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		FDelegateHandle Handle(FDelegateHandle::GenerateNewHandle);
		Bindings.Add(FBinding{ Handle, InNewDelegate });
		return Handle;
	}

	template<typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddSPLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSPLambda(std::forward<ArgTypes>(Args)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...));
	}

	bool Remove(FDelegateHandle Handle)
	{
		// A default or reset handle is rejected before the search; stored handles are all
		// generated and so never match it.
		if (!Handle.IsValid())
		{
			return false;
		}
		const int32 Removed = Bindings.RemoveAll([&Handle](const FBinding& Binding) { return Binding.Handle == Handle; });
		return Removed > 0;
	}

	// Removes every binding made with this address, including weak ones whose object has died, and
	// returns how many went. Null matches static and plain lambda bindings.
	int32 RemoveAll(const void* InUserObject)
	{
		return Bindings.RemoveAll([InUserObject](const FBinding& Binding) { return Binding.Delegate.HostGetUserObject() == InUserObject; });
	}

	void Clear()
	{
		Bindings.Empty();
	}

	// Expired bindings stay in the list until removed, so a non-empty list can still report
	// unbound.
	bool IsBound() const
	{
		for (const FBinding& Binding : Bindings)
		{
			if (Binding.Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}

	void Broadcast(ParamTypes... Params) const
	{
		// A copy, so a subscriber may add or remove bindings while being called.
		const TArray<FBinding> Snapshot = Bindings;
		for (const FBinding& Binding : Snapshot)
		{
			// Params are passed as lvalues, not forwarded, so the first subscriber cannot move a
			// value away from the next. Liveness is tested per call, so an object destroyed by an
			// earlier subscriber is skipped if weakly bound. A binding removed during the
			// broadcast is still in the snapshot, and one added waits for the next broadcast.
			Binding.Delegate.ExecuteIfBound(Params...);
		}
	}

	/** Stand-in only: how many bindings are registered, for tests that check a subscription is gone. */
	int32 HostNumBindings() const
	{
		// Counts expired bindings too, unlike IsBound.
		return Bindings.Num();
	}

private:
	struct FBinding
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
	};

	TArray<FBinding> Bindings;
};

typedef TDelegate<void()> FSimpleDelegate;
typedef TMulticastDelegate<void()> FSimpleMulticastDelegate;

// The preprocessor splits arguments at commas, so a parameter type such as TMap<A, B> needs a
// typedef before it is passed to these macros.
#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) typedef TDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) typedef TDelegate<ReturnValueType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) typedef TDelegate<ReturnValueType(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(ReturnValueType, DelegateName, Param1Type, Param2Type) typedef TDelegate<ReturnValueType(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(ReturnValueType, DelegateName, Param1Type, Param2Type, Param3Type) typedef TDelegate<ReturnValueType(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) typedef TMulticastDelegate<void(Param1Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TMulticastDelegate<void(Param1Type, Param2Type)> DelegateName;
