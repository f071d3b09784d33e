#pragma once

#include "Containers/Array.h"
#include "EditorSubsystem.h"
#include "Engine/Engine.h"

/** The editor's engine object, which holds the editor subsystems. */
class UEditorEngine : public UEngine
{
	HOST_DECLARE_CLASS(UEditorEngine, UEngine)

public:
	/** The editor subsystem of that class, or null when the editor has none. */
	template<typename TSubsystemClass>
	TSubsystemClass* GetEditorSubsystem() const
	{
		for (UEditorSubsystem* Subsystem : HostEditorSubsystems)
		{
			if (IsValid(Subsystem) && Subsystem->IsA<TSubsystemClass>())
			{
				return static_cast<TSubsystemClass*>(Subsystem);
			}
		}
		return nullptr;
	}

	/** Deinitializes every editor subsystem, then runs UEngine::PreExit: from here on GetEditorSubsystem returns null. */
	virtual void PreExit() override;

	/** Stand-in only: makes the subsystem part of the editor, as its module's loading does. */
	void HostAddEditorSubsystem(UEditorSubsystem* InSubsystem)
	{
		HostEditorSubsystems.AddUnique(InSubsystem);
	}

	/** Stand-in only: takes the subsystem out of the editor again. */
	void HostRemoveEditorSubsystem(UEditorSubsystem* InSubsystem)
	{
		HostEditorSubsystems.Remove(InSubsystem);
	}

private:
	TArray<UEditorSubsystem*> HostEditorSubsystems;
};
