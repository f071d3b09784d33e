/*
 * Arranges slots along one axis, with a shared base that holds the slots and the orientation and
 * two thin subclasses that fix the axis. Slots arrive either through the construction arguments or
 * later through AddSlot. AddSlot returns a builder that hands its finished slot to the panel when
 * it is destroyed, so the slot counts as a child only from the end of that statement. The
 * subclasses differ in the names of their slot setters, such as width or height, and both write
 * the same base slot fields.
 */
#pragma once

#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/** A row or column of slots, each sized to its content or stretched. */
class SBoxPanel : public SPanel
{
public:
	class FSlot : public FBasicLayoutSlot
	{
	public:
		enum class ESizeRule : uint8
		{
			SizeRule_Auto,
			SizeRule_Stretch
		};

		ESizeRule GetSizeRule() const
		{
			return SizeRule;
		}

		float GetSizeValue() const
		{
			return SizeValue.Get();
		}

		float GetMinSize() const
		{
			return MinSize.Get();
		}

		float GetMaxSize() const
		{
			return MaxSize.Get();
		}

		// Changes the rule only and leaves the stretch coefficient as it was. After FillWidth(2)
		// and then AutoWidth() the slot is auto-sized, yet GetSizeValue still returns 2, so check
		// the rule before using the value.
		void SetAutoSize()
		{
			SizeRule = ESizeRule::SizeRule_Auto;
		}

		// Sets rule and coefficient together, so a slot that was auto-sized earlier becomes
		// stretched. The last of SetAutoSize and SetFill decides.
		void SetFill(TAttribute<float> InValue)
		{
			SizeRule = ESizeRule::SizeRule_Stretch;
			SizeValue = InValue;
		}

		void SetMinSize(TAttribute<float> InMinSize)
		{
			MinSize = InMinSize;
		}

		void SetMaxSize(TAttribute<float> InMaxSize)
		{
			MaxSize = InMaxSize;
		}

	private:
		// An unmarked slot stretches with coefficient 1, as in the engine.
		ESizeRule SizeRule = ESizeRule::SizeRule_Stretch;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MinSize = 0.0f;
		TAttribute<float> MaxSize = 0.0f;
	};

	/** Slot arguments that add their slot to the box when they go out of scope, as AddSlot returns them. */
	template<typename SlotArgumentsType>
	class TScopedWidgetSlotArguments : public SlotArgumentsType
	{
	public:
		// Keeps a reference to the panel's children, so the panel must outlive this object.
		explicit TScopedWidgetSlotArguments(TPanelChildren<FSlot>& InChildren)
			: Children(InChildren)
		{
		}

		// A copy would add a slot a second time from its own destructor, so copying is forbidden.
		// AddSlot can still return this type by value because C++17 builds a returned temporary
		// directly in the caller.
		TScopedWidgetSlotArguments(const TScopedWidgetSlotArguments&) = delete;
		TScopedWidgetSlotArguments& operator=(const TScopedWidgetSlotArguments&) = delete;

		// The base part, which holds the slot, is still alive while this body runs, so it can be
		// handed over here. In Box->AddSlot().AutoWidth()[Widget]; the temporary dies at the
		// semicolon, after all chained calls, and NumSlots goes up by one then. Keeping the result
		// in a named variable delays the addition to the end of its scope.
		~TScopedWidgetSlotArguments()
		{
			Children.AddSlot(static_cast<SlotArgumentsType&>(*this));
		}

	private:
		TPanelChildren<FSlot>& Children;
	};

	virtual FChildren* GetChildren() override
	{
		return &Children;
	}

	int32 NumSlots() const
	{
		return Children.Num();
	}

	void ClearChildren()
	{
		Children.Empty();
	}

	// The index must be below NumSlots. The reference is into the panel and must not be used after
	// ClearChildren.
	const FSlot& GetSlot(int32 SlotIndex) const
	{
		return Children[SlotIndex];
	}

	EOrientation HostGetOrientation() const
	{
		return Orientation;
	}

protected:
	// Protected, so a panel gets its orientation from a subclass and has no setter for it here.
	explicit SBoxPanel(EOrientation InOrientation)
		: Children(this)
		, Orientation(InOrientation)
	{
	}

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

/** Children side by side. */
class SHorizontalBox : public SBoxPanel
{
public:
	// Adds a builder type and no data, so the panel can treat it as a plain SBoxPanel::FSlot
	// without losing anything.
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
			FSlotArguments& AutoWidth()
			{
				Slot->SetAutoSize();
				return *this;
			}

			FSlotArguments& FillWidth(TAttribute<float> StretchCoefficient)
			{
				Slot->SetFill(StretchCoefficient);
				return *this;
			}

			FSlotArguments& MinWidth(TAttribute<float> InMinWidth)
			{
				Slot->SetMinSize(InMinWidth);
				return *this;
			}

			FSlotArguments& MaxWidth(TAttribute<float> InMaxWidth)
			{
				Slot->SetMaxSize(InMaxWidth);
				return *this;
			}
		};
	};

	static FSlot::FSlotArguments Slot()
	{
		return FSlot::FSlotArguments();
	}

	SLATE_BEGIN_ARGS(SHorizontalBox)
	{
		// The box itself lets mouse hits pass through, while its children can still receive them.
		// Without this, the empty space between children could catch clicks meant for what lies
		// behind.
		_Visibility = EVisibility::SelfHitTestInvisible;
	}
		SLATE_SLOT_ARGUMENT(SHorizontalBox::FSlot, Slots)
	SLATE_END_ARGS()

	using FScopedWidgetSlotArguments = TScopedWidgetSlotArguments<FSlot::FSlotArguments>;

	FScopedWidgetSlotArguments AddSlot()
	{
		// The result must be a temporary built in place, since the type cannot be copied. Nothing
		// has been added yet when this returns.
		return FScopedWidgetSlotArguments(Children);
	}

	SHorizontalBox()
		: SBoxPanel(Orient_Horizontal)
	{
	}

	void Construct(const FArguments& InArgs);
};

/** Children stacked from top to bottom. */
class SVerticalBox : public SBoxPanel
{
public:
	// The vertical twin of the horizontal slot: the height setters write the same base fields, so
	// layout code reads size, minimum and maximum without knowing the axis.
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
			FSlotArguments& AutoHeight()
			{
				Slot->SetAutoSize();
				return *this;
			}

			FSlotArguments& FillHeight(TAttribute<float> StretchCoefficient)
			{
				Slot->SetFill(StretchCoefficient);
				return *this;
			}

			FSlotArguments& MinHeight(TAttribute<float> InMinHeight)
			{
				Slot->SetMinSize(InMinHeight);
				return *this;
			}

			FSlotArguments& MaxHeight(TAttribute<float> InMaxHeight)
			{
				Slot->SetMaxSize(InMaxHeight);
				return *this;
			}
		};
	};

	static FSlot::FSlotArguments Slot()
	{
		return FSlot::FSlotArguments();
	}

	SLATE_BEGIN_ARGS(SVerticalBox)
	{
		_Visibility = EVisibility::SelfHitTestInvisible;
	}
		SLATE_SLOT_ARGUMENT(SVerticalBox::FSlot, Slots)
	SLATE_END_ARGS()

	using FScopedWidgetSlotArguments = TScopedWidgetSlotArguments<FSlot::FSlotArguments>;

	FScopedWidgetSlotArguments AddSlot()
	{
		// As in the horizontal box, the new slot joins Children when the returned builder is
		// destroyed.
		return FScopedWidgetSlotArguments(Children);
	}

	SVerticalBox()
		: SBoxPanel(Orient_Vertical)
	{
	}

	void Construct(const FArguments& InArgs);
};
