// padtool's request vocabulary, as the engine answers {"query": "options"}: every option a request
// may take, one row each, with its kind, its choices, its default and the commands it applies to.
// The page builds its option fields from it and asks for each option only where it applies, so it
// restates none of them. No DOM here: the tests import this module under Node.js too.

// The vocabulary's rows the page may send, by name.
export function pageOptions(vocabulary) {
  return new Map(vocabulary.options.filter((o) => o.faces.includes('page')).map((o) => [o.name, o]));
}

// An option's choices, each once, in the vocabulary's order.
export function choicesOf(option) {
  return [...new Set(option.choices)];
}

// The vocabulary from the engine, or the reason it could not be had.
export async function loadVocabulary(engine) {
  const result = await engine.run({ query: 'options' });
  if (result.status !== 0 || !result.vocabulary) throw new Error(result.error ?? 'the engine gave no vocabulary');
  return pageOptions(result.vocabulary);
}
