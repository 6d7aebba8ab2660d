"""houses."""

from pictures.catalogue import picture  # noqa: F401
