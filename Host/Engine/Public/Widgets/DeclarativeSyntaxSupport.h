/*
 * Turns a chained expression into a constructed widget. The argument macros generate a nested
 * FArguments struct whose setters each return the struct, so calls, slots and child brackets can
 * follow one another. SNew and SAssignNew pair such a struct with a TSlateDecl, which creates the
 * widget, optionally stores it in a caller's variable, and on `<<=` runs SWidgetConstruct and then
 * Construct. Because `<<=` binds more loosely than the dots, brackets and plus signs after it, the
 * whole argument chain is complete before construction starts.
 */
#pragma once

// The declarative widget syntax: SNew/SAssignNew, argument structs and their setters.

#include <tuple>
#include <type_traits>
#include <utility>

#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Internationalization/Text.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

/** A slot's content; never null: an empty slot holds the null widget. */
struct TAlwaysValidWidget
{
	// A TSharedRef has no empty state, so it needs a widget from the start.
	TAlwaysValidWidget()
		: Widget(SNullWidget::NullWidget)
	{
	}

	TSharedRef<SWidget> Widget;
};

/** What `Content()` returns on an argument struct: takes `[ widget ]`. */
template<class DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& ContentToSet)
		: OwnerDeclaration(InOwnerDeclaration)
		, SlotContent(ContentToSet)
	{
	}

	// Returns the argument struct, not the slot, so the chain can go on after the closing bracket.
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	// Both members refer into the argument struct, so this helper is meant to be used within the
	// expression that made it.
	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

// Generates the setters for one attribute; the field _AttrName must already exist. Each setter
// replaces the whole attribute, so the last call in a chain wins. The _Raw form does not track the
// object's lifetime, so the object must outlive the binding, while the forms built on CreateSP
// need an object owned by a shared pointer.
#define SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName) \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = std::move(InAttribute); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<typename... VarTypes> \
	WidgetArgsType& AttrName##_Static(AttrType (*InFunc)(std::decay_t<VarTypes>...), VarTypes&&... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(InFunc, std::forward<VarTypes>(Vars)...)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	WidgetArgsType& AttrName##_Lambda(TFunction<AttrType(void)>&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(std::move(InFunctor)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& AttrName##_Raw(const UserClass* InUserObject, typename TAttribute<AttrType>::FGetter::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& AttrName(const TSharedRef<UserClass>& InUserObjectRef, typename TAttribute<AttrType>::FGetter::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObjectRef, InFunc, std::forward<VarTypes>(Vars)...)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& AttrName(const UserClass* InUserObject, typename TAttribute<AttrType>::FGetter::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc, std::forward<VarTypes>(Vars)...)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

/** Arguments every widget takes. */
struct FSlateBaseNamedArgs
{
	TAttribute<FText> _ToolTipText;
	// These initial values apply when a declaration leaves the setters out: enabled, visible and
	// fully opaque.
	TAttribute<bool> _IsEnabled = true;
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	TAttribute<float> _RenderOpacity = 1.0f;
	FName _Tag;
	bool _ForceVolatile = false;
};

// Takes the widget type as a parameter so that the shared setters return the widget's own
// FArguments; returning the base would end the chain for widget-specific setters.
template<typename InWidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef InWidgetType WidgetType;
	typedef typename WidgetType::FArguments WidgetArgsType;

	// Only the setters are generated here, since the fields sit in FSlateBaseNamedArgs.
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(FText, ToolTipText)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(bool, IsEnabled)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(EVisibility, Visibility)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(float, RenderOpacity)

	WidgetArgsType& Tag(FName InTag)
	{
		_Tag = InTag;
		return Me();
	}

	WidgetArgsType& ForceVolatile(bool bInForceVolatile)
	{
		_ForceVolatile = bInForceVolatile;
		return Me();
	}

	// The downcast holds only when the object really is the FArguments of WidgetType, which
	// SLATE_BEGIN_ARGS ensures by deriving from the base for that same widget.
	WidgetArgsType& Me()
	{
		return *static_cast<WidgetArgsType*>(this);
	}
};

// Stops right after `FArguments()`, so the initialiser list and the constructor body, even an
// empty one, must follow the macro directly. It also leaves the class in public access.
#define SLATE_BEGIN_ARGS(InWidgetType) \
	public: \
	struct FArguments : public TSlateBaseNamedArgs<InWidgetType> \
	{ \
		typedef FArguments WidgetArgsType; \
		typedef InWidgetType WidgetType; \
		FArguments()

#define SLATE_END_ARGS() \
	};

// Declares the field and then its setters: SLATE_ATTRIBUTE(bool, UseSRGB) gives _UseSRGB,
// UseSRGB(...), UseSRGB_Lambda(...) and the rest.
#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName)

// Holds a plain value that cannot be bound to a getter. The field has no initialiser, so built-in
// types need a value from the FArguments constructor.
#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

// Ends in an equals sign, so the default follows the macro: SLATE_ARGUMENT_DEFAULT(int32, Count)
// 3; declares _Count = 3.
#define SLATE_ARGUMENT_DEFAULT(ArgType, ArgName) \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	ArgType _##ArgName =

// Stores only the pointer, so the style must outlive its use by the widget; the FArguments
// constructor has to give it a first value.
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

// Generates setters for a delegate field, with const and non-const method overloads. As with
// attributes, a later setter replaces the earlier binding instead of adding to it.
#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	WidgetArgsType& EventName(DelegateName&& InDelegate) \
	{ \
		_##EventName = std::move(InDelegate); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<typename StaticFuncPtr, typename... VarTypes> \
	WidgetArgsType& EventName##_Static(StaticFuncPtr InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateStatic(InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<typename FunctorType, typename... VarTypes> \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateLambda(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, typename DelegateName::template TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName##_Raw(const UserClass* InUserObject, typename DelegateName::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(const TSharedRef<UserClass>& InUserObjectRef, typename DelegateName::template TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(const TSharedRef<UserClass>& InUserObjectRef, typename DelegateName::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(UserClass* InUserObject, typename DelegateName::template TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(const UserClass* InUserObject, typename DelegateName::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, std::forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

// Used as `.SlotName()[ widget ]`. DeclarationType has to be the enclosing argument struct,
// because *this is passed as a reference to it.
#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	TAlwaysValidWidget _##SlotName;

// Also lets the brackets follow the arguments directly. Use it once per struct, since a second one
// would define the same operator[] again.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

// Slots keep the order in which they were added. Both overloads move from the slot, even a named
// one, so do not reuse it afterwards.
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(std::move(SlotToAdd)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(std::move(SlotToAdd)); \
		return static_cast<WidgetArgsType*>(this)->Me(); \
	}

namespace RequiredArgs
{
	// Keeps references, not copies, so temporaries passed to SNew live only until the end of that
	// full expression. No arguments give an empty tuple.
	template<typename... ArgTypes>
	std::tuple<ArgTypes&&...> MakeRequiredArgs(ArgTypes&&... Args)
	{
		return std::tuple<ArgTypes&&...>(std::forward<ArgTypes>(Args)...);
	}
}

/** The declaration SNew builds: the widget is made first, then `<<=` runs its Construct with the arguments. */
template<class WidgetType, typename RequiredArgsPayloadType>
struct TSlateDecl
{
	// The widget is default-constructed here and gets its type name before any Construct code
	// runs. The payload must be moved, as a tuple holding rvalue references cannot be copied.
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR*, int32, RequiredArgsPayloadType&& InRequiredArgs)
		: Widget(MakeShared<WidgetType>())
		, RequiredArgs(std::move(InRequiredArgs))
	{
		Widget->HostSetType(FName(InType));
	}

	// Fills the caller's variable before `<<=` runs, so code called from Construct can already use
	// it. The argument expressions cannot: the right side of `<<=` is evaluated first.
	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}

	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}

	// A weak variable does not keep the widget alive; the reference returned by `<<=` must be
	// stored by someone.
	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TWeakPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}

	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		// The common arguments go in first, so Construct runs on a widget that has already
		// received them.
		Widget->SWidgetConstruct(InArgs);
		// Unpacks the tuple behind InArgs, so SNew(SFoo, 5) calls Construct(InArgs, 5). The tuple
		// is passed as an lvalue, so temporaries arrive as lvalues too; Construct should take them
		// by value or const reference.
		std::apply([&](auto&&... Args) { Widget->Construct(InArgs, std::forward<decltype(Args)>(Args)...); }, RequiredArgs);
		return Widget;
	}

	TSharedRef<WidgetType> Widget;
	RequiredArgsPayloadType RequiredArgs;
};

// Lets the macros name only WidgetType while the payload type is deduced from the tuple.
template<typename WidgetType, typename RequiredArgsPayloadType>
TSlateDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TSlateDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, std::forward<RequiredArgsPayloadType>(InRequiredArgs));
}

// Ends with a fresh FArguments, to which the setters written after the macro apply. A widget type
// containing a comma needs an alias, because the preprocessor would split it.
#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= WidgetType::FArguments()

// ExposeAs may be a TSharedPtr, TSharedRef or TWeakPtr variable to which the widget type converts.
#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= WidgetType::FArguments()
